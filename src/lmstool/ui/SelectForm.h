#pragma once
// A small modal dialog that asks to pick one of a few options under a one-line question.

#include <QDialog>
#include <QStringList>
#include <QVector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace lm
{

class SelectForm : public QDialog
{
    Q_OBJECT
public:
    explicit SelectForm(QWidget* parent = nullptr);

    QString LabelComment;
    QStringList OptionComments;
    int SelectIndex = 0;

    // Builds the options from the members; exec() then shows it.
    void Form_Load();
    int exec() override;

    QLabel* SSPanel1 = nullptr;
    QVector<QRadioButton*> SSOption1;
    QPushButton* SSCommand1 = nullptr;
};

} // namespace lm
