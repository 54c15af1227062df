#pragma once
namespace lm
{
class AreaForm : public Screen
{
    void SSCommand1_Click(int index);
};

// No command: it only shows the month's reservations; its one button closes it.
class ShownForm : public lm::Screen
{
};

// No command:
class BareForm : public Screen
{
};

class SilentForm : public Screen
{
    void SSCommand1_Click(int index); // applyOutcome(…) in a comment
};

class AskForm : public QDialog
{
};
} // namespace lm
