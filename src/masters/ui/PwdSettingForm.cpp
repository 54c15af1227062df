#include "masters/ui/PwdSettingForm.h"

#include "controls/form_helpers.h"
#include "controls/value_follow.h"

#include "base/run_state.h"
#include "lmstool/ui/screen_close.h"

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
QLineEdit* box(QWidget* parent, int index, bool masked)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("imText1_%1").arg(index));
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}
} // namespace

PwdSettingForm::PwdSettingForm(QWidget* parent) : Screen(ScreenId::PwdSettingForm, parent)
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
    // Each box hands its text into the state as it changes: the commands read the state.
    for (size_t i = 0; i < imText1.size(); ++i)
        Value_Follow(this, imText1[i], state.imText1[i]);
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
    state.firstActivation = true;
    state.cancelPressed = false;
    state.productMode = runState().ProductMode;
    const bool debug = !state.productMode;
    SSCommand1[2]->setVisible(debug);
    SSCommand1[3]->setVisible(debug);
}

void PwdSettingForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    if (state.firstActivation) {
        state.firstActivation = false;
        Form_FirstActivate();
    }
}

void PwdSettingForm::Form_FirstActivate()
{
    if (!state.productMode)
        for (int i : {0, 2, 3})
            imText1[size_t(i)]->setEchoMode(QLineEdit::Normal);
    applyOutcome(PwdSetting_Open(state));
}

void PwdSettingForm::reloadShown()
{
    for (size_t i = 0; i < imText1.size(); ++i)
        if (imText1[i]->text() != state.imText1[i])
            imText1[i]->setText(state.imText1[i]);
}

bool PwdSettingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SSCommand1[1]) {
        if (event->type() == QEvent::MouseButtonPress)
            state.cancelPressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            state.cancelPressed = false;
    } else if (event->type() == QEvent::FocusOut && watched == imText1[0]) {
        imText1_LostFocus(0);
    } else if (event->type() == QEvent::FocusIn && watched == imText1[3] && !state.productMode) {
        // In debug mode the confirmation repeats the new password by itself.
        imText1[3]->setText(imText1[2]->text());
        SSCommand1[0]->setFocus();
    }
    return Screen::eventFilter(watched, event);
}

void PwdSettingForm::imText1_LostFocus(int index)
{
    if (index == 0 && state.productMode && !state.cancelPressed) {
        applyOutcome(PwdSetting_CheckCurrent(state));
    }
}

void PwdSettingForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 0:
        applyOutcome(PwdSettingFlow_Register(state));
        break;
    case 1:
        // Leaving the current-password box for the close guard's question checks no password.
        state.cancelPressed = true;
        Screen_Close(this);
        state.cancelPressed = false;
        break;
    case 2:
    case 3:
        applyOutcome(PwdSettingFlow_ResetOrDelete(state, index == 2));
        break;
    default:
        break;
    }
}

} // namespace lm::masters
