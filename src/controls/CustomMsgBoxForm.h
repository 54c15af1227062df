#pragma once
// The program's own message box: up to three buttons with fixed result codes whose captions the caller
// may replace, an icon, and a watch on a database lock file that presses the first button by itself
// once no other computer holds the database.

#include "platform/env/prompter.h"

#include <QDialog>
#include <QPalette>
#include <QStringList>
#include <QTimer>
#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace lm
{

// Button set of the box: captions, result codes (Tags) and the button that Esc presses.
struct CustomMsgButtonSet {
    QStringList captions;
    QStringList tags;
    int cancelButton = -1; // -1: Esc does nothing
};
CustomMsgButtonSet customMsgButtonSet(int buttons);

// Size of the box and its button positions, in twips. The height is the outer height (title bar and
// frame included) against which the button row is placed; button lefts are client coordinates.
struct CustomMsgLayout {
    int width = 0;
    int height = 0;
    int buttonTop = 0;
    std::array<int, 3> buttonLeft{0, 0, 0};
};
// buttonCount 1 to 3; lineBreaks = CR LF pairs in the prompt; labelWidth = the message's width.
CustomMsgLayout customMsgLayout(int buttonCount, int lineBreaks, double fontPoints, int labelWidth);

class CustomMsgBoxForm : public QDialog
{
    Q_OBJECT
public:
    explicit CustomMsgBoxForm(const MessageRequest& params, QWidget* parent = nullptr);
    // Shows the box modally and returns the answer (2 when closed without a button).
    int run();
    int CmbResult() const { return cmbResult_; }

    std::array<QLabel*, 4> Picture1{};
    QLabel* Label1 = nullptr;
    std::array<QPushButton*, 3> SSCommand1{};
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void Form_Activate();
    void SSCommand1_Click(int index);
    void SSCommand1_KeyDown(int key);
    void Timer1_Timer();
    void setButtons();
    void placeControls(const CustomMsgLayout& layout);

    MessageRequest params_;
    int cmbResult_ = 2;
    int buttonCount_ = 0;
    std::array<bool, 3> cancelRole_{false, false, false};
    std::array<std::optional<QPalette>, 3> unfocusedPalette_;
    bool activationFromShow_ = false;
};

} // namespace lm
