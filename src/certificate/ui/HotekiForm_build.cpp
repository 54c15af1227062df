// The builders of the certificate screen: the title and phrase rows, the certificate frame with its
// fields under their original names, the electronic certificate's frame and the buttons.

#include "certificate/ui/HotekiForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/value_rules.h"
#include "certificate/electronic/approvals.h"
#include "certificate/print/ui/ecopy_picture.h"
#include "certificate/print/ui/preview_buttons.h"
#include "certificate/register/ui/DaichoForm.h"
#include "certificate/result/ui/eHotekiCheckForm.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/kind_state.h"
#include "certificate/screen/name_select.h"
#include "certificate/screen/print_lock.h"
#include "certificate/ui/approval_dialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/date_forms.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "jobs/board/board_settings.h"
#include "jobs/board/job_delete.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "print/box_limits.h"
#include "settings/ehoteki_samples.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace lm::certificate
{
namespace
{

const char* const kButtonCaptions[8] = {"登録", "中断", "印字", "台帳印字", "", "テスト印字", "編集", "送信"};
// The tip of 印字 is set by the print mode as the screen loads.
const char* const kButtonTips[8] = {"保安基準適合証データを登録します。",
                                    "保安基準適合証を中断します。",
                                    "",
                                    "保安基準適合証交付簿印字処理を行ないます。",
                                    "保安基準適合証の印刷プレビュー",
                                    "保安基準適合証のテスト印字を行ないます。",
                                    "編集可能モードへ切り替えます。",
                                    "外部システムへ送信します。"};

// Pixels of a field of `chars` full-width characters (the screen keeps within the main window).
constexpr int kCharWidth = 14;

QLabel* caption(const QString& text)
{
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* panel(const QString& name)
{
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

template <class W> W* named(W* w, const QString& name, int index = -1)
{
    w->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name, QString::number(index)));
    return w;
}

// A caption label the kind rules enable and grey by its index.
QLabel* label1(std::array<QLabel*, 54>& labels, int index, const QString& text, bool right = true)
{
    QLabel* l = right ? caption(text) : new QLabel(text);
    labels[size_t(index)] = named(l, QStringLiteral("Label1"), index);
    return l;
}

} // namespace

// ---- building -------------------------------------------------------------------------------------------

void HotekiForm::build()
{
    auto* top = new QVBoxLayout(this);
    top->setSpacing(0);
    top->setContentsMargins(6, 4, 6, 4);
    top->addWidget(buildTitleRow());
    top->addWidget(buildPhraseRow());
    top->addWidget(buildCertificateFrame());
    top->addWidget(buildElectronicFrame());
    top->addWidget(buildButtons());
    // The planned-date panel, shown by the final-application date rules.
    Picture2 = named(new QWidget(this), QStringLiteral("Picture2"));
    auto* plan = new QHBoxLayout(Picture2);
    plan->addWidget(new QLabel(QStringLiteral("適合証の申請予定日を入力し、最後にOKをクリックして下さい。")));
    ImDate2 = named(new ImDate, QStringLiteral("ImDate2"));
    plan->addWidget(ImDate2);
    SSCommand3 = named(new QPushButton(QStringLiteral("OK")), QStringLiteral("SSCommand3"));
    plan->addWidget(SSCommand3);
    // It stands over the foot of the certificate frame while it is shown, outside the layout, so that
    // no row moves when it comes or goes.
    Picture2->setAutoFillBackground(true);
    Picture2->hide();
    ImDate10 = named(new ImDate, QStringLiteral("ImDate10"));
    ImDate10->hide();
    top->addWidget(ImDate10);
    // Laid out once: the room a taller window gives goes below everything, and what the rules show and
    // hide keeps its place meanwhile.
    top->addStretch(1);
    Ctl_KeepRoomWhenHidden({SSPanel4[0], SSPanel4[1], SSPanel4[2], SSPanel4[3], SSCheck3});
    setMaximumWidth(1000);
    Label1[12] = Label1_12;
    wireEvents();
}

QWidget* HotekiForm::buildTitleRow()
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("区分")));
    CSComboBox1[0] = named(new CSComboBox, QStringLiteral("CSComboBox1"), 0);
    CSComboBox1[0]->setMinimumWidth(13 * kCharWidth);
    h->addWidget(CSComboBox1[0]);
    for (int i = 0; i < 2; ++i) {
        SSPanel2[size_t(i)] = named(panel(QString()), QStringLiteral("SSPanel2"), i);
        SSPanel2[size_t(i)]->setText(i == 0 ? QStringLiteral("保") : QStringLiteral("限"));
        SSPanel3[size_t(i)] = named(panel(QString()), QStringLiteral("SSPanel3"), i);
        SSPanel3[size_t(i)]->setText(i == 0 ? QStringLiteral("保") : QStringLiteral("限"));
    }
    h->addWidget(SSPanel2[0]);
    h->addWidget(label1(Label1, 1, QStringLiteral("保 安 基 準 適 合 証（控）"), false));
    h->addWidget(SSPanel2[1]);
    h->addWidget(label1(Label1, 2, QStringLiteral("限定保安基準適合証（控）"), false));
    h->addStretch();
    SSFrame1[0] = named(new QGroupBox, QStringLiteral("SSFrame1"), 0);
    auto* order = new QHBoxLayout(SSFrame1[0]);
    order->setContentsMargins(4, 1, 4, 1);
    Label2 = named(new QLabel, QStringLiteral("Label2"));
    SSPanel1[1] = panel(QStringLiteral("SSPanel1_1"));
    SSPanel1[1]->setMinimumWidth(8 * kCharWidth);
    order->addWidget(Label2);
    order->addWidget(SSPanel1[1]);
    h->addWidget(SSFrame1[0]);
    SSCommand4[0] =
        named(new QPushButton(QStringLiteral("交付番号を減らす手順")), QStringLiteral("SSCommand4"), 0);
    SSCommand4[1] =
        named(new QPushButton(QStringLiteral("交付番号を増やす手順")), QStringLiteral("SSCommand4"), 1);
    SSCommand4[2] = named(new QPushButton(QStringLiteral("最終検査申請日の算出方法説明")),
                          QStringLiteral("SSCommand4"), 2);
    h->addWidget(SSCommand4[0]);
    h->addWidget(SSCommand4[1]);
    return row;
}

// The phrase of the certificate, with the 保 / 限 indicators of its kind.
QWidget* HotekiForm::buildPhraseRow()
{
    auto* row = new QWidget;
    auto* phrase = new QHBoxLayout(row);
    phrase->setContentsMargins(0, 0, 0, 0);
    phrase->addWidget(SSPanel3[0]);
    phrase->addWidget(label1(Label1, 7, QStringLiteral("次   の   自    動   車"), false));
    phrase->addWidget(SSPanel3[1]);
    phrase->addWidget(label1(Label1, 8, QStringLiteral("次の自動車の整備に係る部分"), false));
    phrase->addWidget(
        label1(Label1, 9, QStringLiteral("が道路運送車両の保安基準に適合していることを証明する。"), false));
    phrase->addStretch();
    return row;
}

QGroupBox* HotekiForm::buildCertificateFrame()
{
    SSFrame1[1] = named(new QGroupBox, QStringLiteral("SSFrame1"), 1);
    auto* g = new QGridLayout(SSFrame1[1]);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    for (int i = 0; i < 13; ++i)
        imText1[size_t(i)] = named(new ImText, QStringLiteral("imText1"), i);
    // The boxes take what their items on the certificate print.
    imText1[2]->setMaxLength(print::Box_LimitBytes(print::Box::CertificateUser));
    for (int n = 0; n < 3; ++n)
        imText1[size_t(5 + 2 * n)]->setMaxLength(print::Box_LimitBytes(print::Box::CertificateNumber));
    for (int i = 0; i < 10; ++i) {
        ImNumber1[size_t(i)] = named(new ImNumber, QStringLiteral("ImNumber1"), i);
        // A number, a capacity, a load or a weight has no sign: a minus is refused with the box's note.
        const int most = i == 0 ? 99999999 : 999999;
        ImNumber1[size_t(i)]->setRange(0, most);
        ImNumber1[size_t(i)]->setMaximumWidth(i == 0 ? 8 * kCharWidth : 6 * kCharWidth);
    }
    // The first capacity is typed into ImText5 (it may be a formula): its number box has no place on the
    // screen, so it lies hidden on it rather than standing as a window of its own.
    ImNumber1[1]->setParent(this);
    ImNumber1[1]->hide();
    snap_.f.ImNumber1[1].Visible = false;
    for (int i = 0; i < 9; ++i) {
        imDate1[size_t(i)] = named(new ImDate, QStringLiteral("imDate1"), i);
        DateForm_Apply(imDate1[size_t(i)], DateKind::Day);
        imDate1[size_t(i)]->setMaximumWidth(10 * kCharWidth);
    }
    for (int i = 0; i < 2; ++i) {
        imNumber2[size_t(i)] = named(new ImNumber, QStringLiteral("imNumber2"), i);
        imNumber2[size_t(i)]->setRange(0, 9999999);
        imNumber2[size_t(i)]->setMaximumWidth(7 * kCharWidth);
    }
    imNumber2[0]->setToolTip(QStringLiteral("検査時の走行距離を入力して下さい｡"));
    imNumber2[1]->setToolTip(QStringLiteral("この値を印字します｡必要に応じて訂正して下さい｡"));
    ImText5 = named(new ImText, QStringLiteral("ImText5"));
    // The capacity takes a number or a formula, typed or pasted (full-width digits narrowed); another
    // character is said under the box.
    ImText5->setCharRule(ImText_NarrowingRule([](const QString&, QChar c) -> std::optional<QChar> {
                             if (c.unicode() < 32 || Capacity_KeyAllowed(c.unicode()))
                                 return c;
                             return std::nullopt;
                         }),
                         ValueRule_CapacityRefusal());

    // Left: the certificate as it prints.
    int r = 0;
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("番号")));
    numberRow->addWidget(ImNumber1[0]);
    numberRow->addWidget(imDate1[0]);
    numberRow->addWidget(label1(Label1, 4, QStringLiteral("交付"), false));
    numberRow->addStretch();
    g->addLayout(numberRow, r++, 0, 1, 4);
    auto* shop = new QVBoxLayout;
    auto* shopCaptions = new QHBoxLayout;
    shopCaptions->addWidget(
        label1(Label1, 5, QStringLiteral("指定自動車整備事業所の氏名 又は名称 /"), false));
    shopCaptions->addWidget(label1(Label1, 6, QStringLiteral("事業所の名称 及び所在地"), false));
    shopCaptions->addStretch();
    shop->addLayout(shopCaptions);
    for (int i = 0; i < 5; ++i)
        shop->addWidget(Label3[size_t(i)] = named(new QLabel, QStringLiteral("Label3"), i));
    auto* designation = new QHBoxLayout;
    designation->addWidget(label1(Label1, 31, QStringLiteral("指  定  番  号"), false));
    designation->addWidget(SSPanel1[3] = panel(QStringLiteral("SSPanel1_3")));
    shop->addLayout(designation);
    g->addLayout(shop, r++, 0, 1, 4);
    g->addWidget(caption(QStringLiteral("検査日の年月日")), r, 0);
    g->addWidget(imDate1[1], r++, 1);
    g->addWidget(label1(Label1, 13, QStringLiteral("自動車登録番号又は車両番号")), r, 0);
    auto* plate = new QHBoxLayout;
    plate->addWidget(SSPanel1[0] = panel(QStringLiteral("SSPanel1_0")));
    plate->addWidget(SSPanel1[2] = panel(QStringLiteral("SSPanel1_2")));
    g->addLayout(plate, r++, 1, 1, 3);
    g->addWidget(label1(Label1, 14, QStringLiteral("車台番号")), r, 0);
    g->addWidget(imText1[1], r++, 1, 1, 3);
    g->addWidget(label1(Label1, 50, QStringLiteral("車両型式")), r, 0);
    g->addWidget(imText1[0], r++, 1, 1, 3);
    auto* user = new QHBoxLayout;
    user->addStretch();
    user->addWidget(label1(Label1, 15, QStringLiteral("使用者")));
    user->addWidget(label1(Label1, 16, QStringLiteral("氏名又は名称")));
    g->addLayout(user, r, 0);
    g->addWidget(imText1[2], r++, 1, 1, 3);
    g->addWidget(label1(Label1, 17, QStringLiteral("住所")), r, 0);
    g->addWidget(imText1[3], r++, 1, 1, 3);
    const auto triple = [&](int labels, const QString& label, QWidget* first, int second, int small,
                            const QString& unit) {
        g->addWidget(label1(Label1, labels, label), r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(first);
        h->addWidget(label1(Label1, labels + 1, QStringLiteral("("), false));
        auto* lower = new QVBoxLayout;
        // The small upper box is a tractor's third value: hidden until the opening finds one, so that the
        // rows stand as they will for every other vehicle while the opening's questions are up.
        snap_.f.ImNumber1[size_t(small)].Visible = false;
        ImNumber1[size_t(small)]->hide();
        lower->addWidget(ImNumber1[size_t(small)]);
        lower->addWidget(ImNumber1[size_t(second)]);
        h->addLayout(lower);
        h->addWidget(label1(Label1, labels + 2, unit, false));
        h->addStretch();
        g->addLayout(h, r++, 1, 1, 3);
    };
    triple(18, QStringLiteral("乗車定員"), ImText5, 2, 7, QStringLiteral(")人"));
    triple(21, QStringLiteral("最大積載量"), ImNumber1[3], 4, 8, QStringLiteral(")kg"));
    triple(25, QStringLiteral("車両総重量"), ImNumber1[5], 6, 9, QStringLiteral(")kg"));
    g->addWidget(label1(Label1, 24, QStringLiteral("用途")), r, 0);
    g->addWidget(imText1[4], r++, 1, 1, 3);
    g->addWidget(label1(Label1, 28, QStringLiteral("保険期間")), r, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(imDate1[2]);
    period->addWidget(label1(Label1, 29, QStringLiteral("から"), false));
    period->addWidget(imDate1[3]);
    period->addWidget(label1(Label1, 30, QStringLiteral("まで"), false));
    period->addStretch();
    g->addLayout(period, r++, 1, 1, 3);

    // Right: what the certificate procedure needs beside it.
    int q = 0;
    const int c = 4;
    CSComboBox1[4] = named(new CSComboBox, QStringLiteral("CSComboBox1"), 4);
    g->addWidget(caption(QStringLiteral("車種区分")), q, c);
    g->addWidget(CSComboBox1[4], q++, c + 1);
    const char* const dateCaptions[5] = {"現車検満了", "新車検満了", "現保険満了", "最終申請日",
                                         "標章交付日"};
    const int dateLabels[5] = {-1, 53, 44, 45, 46};
    for (int i = 0; i < 5; ++i) {
        const QString text = QString::fromUtf8(dateCaptions[i]);
        g->addWidget(dateLabels[i] < 0 ? caption(text) : label1(Label1, dateLabels[i], text), q, c);
        g->addWidget(imDate1[size_t(4 + i)], q++, c + 1);
    }
    const char* const checks[4] = {"有効期間の残日数を自動算出", "有効期間の残日数が15日未満",
                                   "保安基準適合標章を交付する", "自重計の枠を印字する"};
    for (int i = 0; i < 4; ++i) {
        SSCheck1[size_t(i)] =
            named(new QCheckBox(QString::fromUtf8(checks[i])), QStringLiteral("SSCheck1"), i);
        g->addWidget(SSCheck1[size_t(i)], q++, c, 1, 2);
    }
    auto* mileage = new QHBoxLayout;
    mileage->addWidget(label1(Label1, 47, QStringLiteral("距離計"), false));
    mileage->addWidget(imNumber2[0]);
    mileage->addWidget(label1(Label1, 48, QStringLiteral("適合証"), false));
    mileage->addWidget(imNumber2[1]);
    LvChoice1 = named(new LvChoice, QStringLiteral("LvChoice1"));
    LvChoice1->setContents(QStringLiteral("1;㎞\r\n2;mile"));
    mileage->addWidget(LvChoice1);
    g->addLayout(mileage, q++, c, 1, 2);
    SSCheck2 = named(new QCheckBox(QStringLiteral("ODOメーター交換")), QStringLiteral("SSCheck2"));
    g->addWidget(SSCheck2, q++, c, 1, 2);
    SSPanel1Rows[5] = named(new QGroupBox, QStringLiteral("SSPanel1"), 5);
    auto* requester = new QHBoxLayout(SSPanel1Rows[5]);
    requester->setContentsMargins(4, 1, 4, 1);
    requester->addWidget(label1(Label1, 51, QStringLiteral("整備依頼者"), false));
    auto* requesterLines = new QVBoxLayout;
    requesterLines->addWidget(imText1[11]);
    requesterLines->addWidget(imText1[12]);
    requester->addLayout(requesterLines);
    g->addWidget(SSPanel1Rows[5], q++, c, 1, 2);

    // The three insurance rows across the frame: the panels change places, the buttons beside them stay
    // and act on the row in their place.
    const int rows = std::max(r, q);
    auto* insurance = new QWidget;
    insRows_ = new QGridLayout(insurance);
    insRows_->setContentsMargins(0, 0, 0, 0);
    insRows_->setVerticalSpacing(1);
    for (int n = 0; n < 3; ++n) {
        // The row's place mark stands at its start rather than in a title, which keeps the screen within
        // the main window's height.
        auto* box = named(new QGroupBox, QStringLiteral("SSPanel1"), 6 + n);
        SSPanel1Rows[size_t(6 + n)] = box;
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(4, 1, 4, 1);
        h->addWidget(label1(Label1, 41 + n, QString(), false));
        h->addWidget(label1(Label1, 32 + 3 * n, QStringLiteral("証書番号"), false));
        h->addWidget(imText1[size_t(5 + 2 * n)]);
        h->addWidget(label1(Label1, 33 + 3 * n, QStringLiteral("保険会社"), false));
        CSComboBox1[size_t(1 + n)] = named(new CSComboBox, QStringLiteral("CSComboBox1"), 1 + n);
        CSComboBox1[size_t(1 + n)]->setMinimumWidth(10 * kCharWidth);
        h->addWidget(CSComboBox1[size_t(1 + n)]);
        h->addWidget(label1(Label1, 34 + 3 * n, QStringLiteral("契約者名"), false));
        h->addWidget(imText1[size_t(6 + 2 * n)]);
        LvChoice2[size_t(1 + n)] = named(new LvChoice, QStringLiteral("LvChoice2"), 1 + n);
        LvChoice2[size_t(1 + n)]->setContents(QStringLiteral("1;電子\r\n2;紙"));
        h->addWidget(LvChoice2[size_t(1 + n)]);
        insRows_->addWidget(box, n, 0);
        auto* buttons = new QHBoxLayout;
        const char* const text[3] = {"消去", "↑", "↓"};
        for (int b = 0; b < 3; ++b) {
            auto* button =
                named(new QPushButton(QString::fromUtf8(text[b])), QStringLiteral("SSCommand2"), n * 3 + b);
            SSCommand2[size_t(n * 3 + b)] = button;
            buttons->addWidget(button);
        }
        insRows_->addLayout(buttons, n, 1);
    }
    g->addWidget(insurance, rows, 0, 1, 6);
    return SSFrame1[1];
}

QGroupBox* HotekiForm::buildElectronicFrame()
{
    SSFrame2 = named(new QGroupBox, QStringLiteral("SSFrame2"));
    auto* h = new QHBoxLayout(SSFrame2);
    h->setContentsMargins(6, 2, 6, 2);
    SSCheck4[0] = named(new QCheckBox(QStringLiteral("電子")), QStringLiteral("SSCheck4"), 0);
    SSCheck4[1] =
        named(new QCheckBox(QStringLiteral("自重計技術基準適合確認")), QStringLiteral("SSCheck4"), 1);
    SSOption1[0] = named(new QRadioButton(QStringLiteral("OSS申請")), QStringLiteral("SSOption1"), 0);
    SSOption1[1] = named(new QRadioButton(QStringLiteral("窓口申請")), QStringLiteral("SSOption1"), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{SSCheck4[0], SSCheck4[1], SSOption1[0], SSOption1[1]})
        h->addWidget(w);
    const char* const approvals[4] = {"検査員確認①", "検査員確認②", "検査員確認③", "交付者確認"};
    for (int i = 0; i < 4; ++i) {
        SSPanel4[size_t(i)] =
            named(new QPushButton(QString::fromUtf8(approvals[i])), QStringLiteral("SSPanel4"), i);
        h->addWidget(SSPanel4[size_t(i)]);
    }
    SSPanel4[3]->setToolTip(QStringLiteral("事業場管理責任者または代務者"));
    CSComboBox2 = named(new CSComboBox, QStringLiteral("CSComboBox2"));
    CSComboBox2->hide();
    h->addWidget(CSComboBox2);
    for (int i = 0; i < 2; ++i)
        connect(SSCheck4[size_t(i)], &QCheckBox::clicked, this, [this, i] { SSCheck4_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(SSPanel4[size_t(i)], &QPushButton::clicked, this, [this, i] { SSPanel4_Click(i); });
    connect(CSComboBox2, &QComboBox::activated, this, [this] { CSComboBox2_Click(); });
    connect(CSComboBox2, &QComboBox::highlighted, this, [this] { CSComboBox2_Change(); });
    h->addStretch();
    // The visit's inspectors, beside the approvals they give.
    snap_.f.InspectorsText = QStringLiteral("完検印字時に入力した検査員名");
    Label1_12 = named(new QLabel(snap_.f.InspectorsText), QStringLiteral("Label1_12"));
    h->addWidget(Label1_12);
    return SSFrame2;
}

QWidget* HotekiForm::buildButtons()
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    SSCheck3 =
        named(new QCheckBox(QStringLiteral("車検有効期間短縮 または 車検切れ")), QStringLiteral("SSCheck3"));
    h->addWidget(SSCheck3);
    // How the final-application date is worked out.
    h->addWidget(SSCommand4[2]);
    h->addStretch();
    // The buttons' captions and tips are the snapshot's: the rules change them (編集 / 取消, テスト).
    for (int i = 0; i < 8; ++i) {
        ButtonState& state = snap_.f.SSCommand1[size_t(i)];
        state.Caption = QString::fromUtf8(kButtonCaptions[i]);
        state.ToolTip = QString::fromUtf8(kButtonTips[i]);
        auto* b = named(new QPushButton(state.Caption), QStringLiteral("SSCommand1"), i);
        b->setToolTip(state.ToolTip);
        SSCommand1[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // A print turns 登録 off and 台帳印字 on: no button may move under the pointer, or a click where 中断
    // stood presses 再印字. Both stand in the row from the first showing (showFields), disabled while they
    // cannot act; 台帳印字 stands first in the row, which ends at the screen's right edge.
    for (int i : {3, 0, 1, 2, 4, 5, 6, 7})
        h->addWidget(SSCommand1[size_t(i)]);
    Ctl_KeepRoomWhenHidden({SSCommand1[0]});
    return row;
}

} // namespace lm::certificate
