#pragma once
// The operation guide panel: after a work screen closes it shows the job and offers each step of its
// road as a button that runs the main window's menu command.

#include "lmstool/ui/screen.h"

#include <array>

class QLabel;
class QPushButton;

namespace lm::app
{

class LmMDIForm;

class SelectJobPanel : public Screen
{
    Q_OBJECT
public:
    explicit SelectJobPanel(LmMDIForm& main, QWidget* parent = nullptr);

    void Form_Load() override;
    // Reads the job and sets every button; false when the job is gone (the panel has closed).
    bool Form_Activate();
    void SSCommand1_Click(int index);

    std::array<QPushButton*, 21> SSCommand1{};
    std::array<QLabel*, 6> SSPanel1{};

protected:
    void changeEvent(QEvent* event) override;

private:
    LmMDIForm& main_;
    QString carId_;
};

} // namespace lm::app
