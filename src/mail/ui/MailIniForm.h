#pragma once
// メール環境: the shop's mail settings (MAILINIT.ini [EMAIL環境]). Opened in the direct-mail mode
// (mode 0: the first tab, the use box edits DMEM使用) or the reservation mode (mode 1: three tabs,
// the use box edits 予約EM使用, registering also rebuilds the web reservation package).

#include "lmstool/ui/screen.h"
#include "platform/ini/ini_file.h"

#include <array>

class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;

namespace lm
{
class ImNumber;
class ImText;
class LvChoice;
} // namespace lm

namespace lm::mail
{

struct MailIniValues;

class MailIniForm : public Screen
{
    Q_OBJECT
public:
    MailIniForm();

    void Form_Load() override;
    // The kind, tab or list it opens on, handed over before it loads.
    void prepare(const HandOverOf<ScreenId::MailIniForm>& open) { open_ = open; }
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    void SSCommand1_Click(int index);
    void SSTab1_Click(int tab);
    void SSTab1_GotFocus();
    void LvCheck1_Change();

    int mode() const { return formMode_; }
    MailIniValues values() const;

    QTabWidget* SSTab1 = nullptr;
    std::array<QGroupBox*, 6> SSFrame1{};
    LvChoice* LvCheck1 = nullptr;
    std::array<QLabel*, 6> Label1{};
    std::array<ImText*, 5> ImText1{};              // ImText1(0) to ImText1(4)
    std::array<QPlainTextEdit*, 6> ImText1Lines{}; // ImText1(5) to ImText1(10), six lines each
    ImNumber* ImNumber1 = nullptr;
    std::array<QPushButton*, 2> SSCommand1{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HandOverOf<ScreenId::MailIniForm> open_;
    void enableFields(bool on);
    QLayout* intervalRow_ = nullptr;
    int formMode_ = 0;
    bool firstActivation_ = true;
    bool closed_ = false;
    ini::Baseline opened_; // what 登録 would have written once the fields were filled
};

} // namespace lm::mail
