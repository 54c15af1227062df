#include "masters/ui/PwdSettingForm.h"

#include "controls/form_helpers.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "settings/cust_pwd.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{
using lm::vb::kCrLf;
const QString kErrorTitle = QStringLiteral("設定エラー！");

QLineEdit* box(QWidget* parent, int index, bool masked)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("imText1_%1").arg(index));
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}
} // namespace

PwdSettingForm::PwdSettingForm(QWidget* parent) : Screen(QStringLiteral("PwdSettingForm"), parent)
{
    guardsEntries = true;
    setWindowTitle(QStringLiteral("顧客マスター保守用パスワード設定"));
    auto* layout = new QVBoxLayout(this);
    const char* frames[] = {"", "現在の登録者名とパスワード", "新しい登録者名とパスワード"};
    for (int i = 1; i <= 2; ++i) {
        SSFrame1[size_t(i)] = new QGroupBox(QString::fromUtf8(frames[i]), this);
        layout->addWidget(SSFrame1[size_t(i)]);
    }
    imText1[4] = box(SSFrame1[1], 4, false);
    imText1[0] = box(SSFrame1[1], 0, true);
    imText1[1] = box(SSFrame1[2], 1, false);
    imText1[2] = box(SSFrame1[2], 2, true);
    imText1[3] = box(SSFrame1[2], 3, true);
    auto* g1 = new QGridLayout(SSFrame1[1]);
    g1->addWidget(new QLabel(QStringLiteral("登録者名"), SSFrame1[1]), 0, 0);
    g1->addWidget(imText1[4], 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("パスワード"), SSFrame1[1]), 1, 0);
    g1->addWidget(imText1[0], 1, 1);
    auto* g2 = new QGridLayout(SSFrame1[2]);
    const char* labels[] = {"登録者名", "パスワード", "確認"};
    for (int i = 0; i < 3; ++i) {
        g2->addWidget(new QLabel(QString::fromUtf8(labels[i]), SSFrame1[2]), i, 0);
        g2->addWidget(imText1[size_t(i + 1)], i, 1);
    }
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"ＯＫ", "キャンセル", "出荷時設定", "設定削除"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    for (int i : {2, 3}) {
        SSCommand1[size_t(i)]->setToolTip(QStringLiteral("製品だと表示されません！開発環境のみ有効です！"));
        SSCommand1[size_t(i)]->setVisible(false);
    }
    layout->addLayout(buttons);
    // Tab order of the original: the current boxes, the new boxes, then the buttons.
    QWidget* order[] = {imText1[4],    imText1[0],    imText1[1],    imText1[2],   imText1[3],
                        SSCommand1[0], SSCommand1[1], SSCommand1[2], SSCommand1[3]};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QLineEdit* e : imText1) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    SSCommand1[1]->installEventFilter(this);
    // Escape closes as キャンセル does, with the close guard's question when something was typed.
    Escape_Presses(this, SSCommand1[1]);
}

void PwdSettingForm::Form_Load()
{
    firstActivation_ = true;
    cancelPressed_ = false;
    const bool debug = !runState().ProductMode;
    SSCommand1[2]->setVisible(debug);
    SSCommand1[3]->setVisible(debug);
}

void PwdSettingForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    if (firstActivation_) {
        firstActivation_ = false;
        Form_FirstActivate();
    }
}

void PwdSettingForm::Form_FirstActivate()
{
    firstActivation_ = false;
    const auto& pwd = settings::custPwd();
    if (!runState().ProductMode) {
        for (int i : {0, 2, 3})
            imText1[size_t(i)]->setEchoMode(QLineEdit::Normal);
        imText1[4]->setText(pwd.CustPwdName);
        imText1[1]->setFocus();
        return;
    }
    const QString title = QStringLiteral("パスワードの変更");
    if (pwd.CustPwd.isEmpty()) {
        Msg_Exclamation(QStringLiteral("登録者名とパスワードが設定されていません｡") + kCrLf +
                            QStringLiteral("新しいパスワードを入力して下さい｡"),
                        QStringLiteral("パスワードの設定"));
        imText1[1]->setFocus();
    } else if (settings::CustPwd_IsFactoryDefault()) {
        Msg_Exclamation(QStringLiteral("工場出荷時の初期値が設定されています｡") + kCrLf +
                            QStringLiteral("新しい登録者名とパスワードを入力して下さい｡"),
                        title);
        imText1[4]->setText(pwd.CustPwdName);
        imText1[0]->setText(pwd.DefaultPassword);
        imText1[1]->setFocus();
    } else {
        Msg_Exclamation(QStringLiteral("オリジナルの登録者名とパスワードが設定されています｡") + kCrLf +
                            QStringLiteral("これらを変更する場合には現在のパスワードを入力して") + kCrLf +
                            QStringLiteral("新しい登録者名とパスワードを入力して下さい｡"),
                        title);
        imText1[4]->setText(pwd.CustPwdName);
        imText1[0]->setFocus();
    }
}

bool PwdSettingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SSCommand1[1]) {
        if (event->type() == QEvent::MouseButtonPress)
            cancelPressed_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            cancelPressed_ = false;
    } else if (event->type() == QEvent::FocusOut && watched == imText1[0]) {
        imText1_LostFocus(0);
    } else if (event->type() == QEvent::FocusIn && watched == imText1[3] && !runState().ProductMode) {
        // In debug mode the confirmation repeats the new password by itself.
        imText1[3]->setText(imText1[2]->text());
        SSCommand1[0]->setFocus();
    }
    return Screen::eventFilter(watched, event);
}

bool PwdSettingForm::currentPasswordChk()
{
    if (settings::custPwd().CustPwd.isEmpty() || settings::CustPwd_Verify(imText1[0]->text()))
        return true;
    Msg_Critical(QStringLiteral("現在のパスワードが間違っています｡") + kCrLf +
                     QStringLiteral("[現在のパスワード]ボックスにもう一度パスワードを入力して下さい｡"),
                 kErrorTitle);
    imText1[0]->clear();
    imText1[0]->setFocus();
    return false;
}

void PwdSettingForm::imText1_LostFocus(int index)
{
    if (index == 0 && runState().ProductMode && !cancelPressed_)
        currentPasswordChk();
}

void PwdSettingForm::refuse(int index, const QString& text)
{
    Msg_Exclamation(text, kErrorTitle);
    imText1[size_t(index)]->clear();
    imText1[size_t(index)]->setFocus();
}

void PwdSettingForm::register_()
{
    // The store changes only for the holder of the current password, whichever way OK was reached.
    if (!currentPasswordChk())
        return;
    const QString name = imText1[1]->text().trimmed();
    if (name.isEmpty())
        return refuse(1, QStringLiteral("登録者(管理者)氏名が入力されていません！"));
    if (imText1[2]->text().trimmed().isEmpty())
        return refuse(2, QStringLiteral("パスワードが入力されていません！"));
    if (imText1[3]->text().trimmed().isEmpty())
        return refuse(3, QStringLiteral("パスワードが入力されていません！"));
    if (imText1[2]->text() != imText1[3]->text())
        return refuse(3, QStringLiteral("[確認]ボックスにもう一度パスワードを入力し、") +
                             QStringLiteral("[OK]をクリックしてパスワードの確認を行なって下さい｡"));
    settings::CustPwd_Save(name, imText1[2]->text());
    // Stored: closing asks nothing.
    entriesSaved();
    Msg_Exclamation(
        QStringLiteral("登録者名とパスワードが正しく登録されました｡") + kCrLf +
            QStringLiteral("今後は顧客マスター保守を行なう際に登録したパスワードが必要となります｡") + kCrLf +
            QStringLiteral("登録したパスワードは忘れないように注意して下さい｡"),
        QStringLiteral("登録者名とパスワードの設定"));
    Screen_Close(this);
}

void PwdSettingForm::resetOrDelete(bool reset)
{
    if (!currentPasswordChk())
        return;
    const auto& pwd = settings::custPwd();
    if (reset) {
        settings::CustPwd_Reset();
        Msg_Info(QStringLiteral("登録者名とパスワードを工場出荷時の初期値へ戻しました｡") + kCrLf +
                     QStringLiteral("登録者名は『") + pwd.DefaultName + QStringLiteral("』､パスワードは『") +
                     pwd.DefaultPassword + QStringLiteral("』です｡") + kCrLf +
                     QStringLiteral("オリジナル設定へ変更し直す事を強くお勧めします｡"),
                 QStringLiteral("登録者名とパスワードの初期化"));
    } else {
        settings::CustPwd_Delete();
        Msg_Info(QStringLiteral("登録者名とパスワードを削除しました｡") + kCrLf +
                     QStringLiteral("関連するレジストリも削除されています｡") + kCrLf +
                     QStringLiteral("進捗画面へ戻ると工場出荷時設定になります｡"),
                 QStringLiteral("登録者名とパスワードの削除"));
    }
    entriesSaved();
    Screen_Close(this);
}

void PwdSettingForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 0:
        register_();
        break;
    case 1:
        // Leaving the current-password box for the close guard's question checks no password.
        cancelPressed_ = true;
        Screen_Close(this);
        cancelPressed_ = false;
        break;
    case 2:
    case 3:
        resetOrDelete(index == 2);
        break;
    default:
        break;
    }
}

} // namespace lm::masters
