/*
 * Builds the four tab pages of the certificate print settings and keeps one snapshot, snap_, in
 * step with their controls. fill() loads the snapshot, apply() shows it, and followValues()
 * carries most later edits back into it; the option lists and per-kind lists go through their own
 * handlers instead. Rules change the snapshot and then call apply() again, so control and data run
 * in a loop that applying_ and OptFlagsBusy keep from re-entering. Registration works from the
 * snapshot and not from the controls, so a new control needs both a path into the snapshot and a
 * line that shows it.
 */
#include "setup/ui/PrtIniForm1B.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "controls/BrowseDialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/password_field.h"
#include "controls/value_follow.h"
#include "lmstool/ui/box_entry.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/ui/LayoutPicker.h"
#include "setup/ui/setup_widgets.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::setup
{

namespace
{

// Numbers the captions with doubling codes, so a set of ticks fits in one integer. Three captions
// a, b, c give the rows "1;a", "2;b", "4;c". The code comes from the position alone: a caption
// inserted in the middle would shift the meaning of each stored value after it, so new ones belong
// at the end. An int has room for 31 captions.
QString captionItems(std::initializer_list<const char16_t*> captions)
{
    QStringList rows;
    int code = 1;
    for (const char16_t* c : captions) {
        rows << QString::number(code) + u';' + QString::fromUtf16(c);
        code *= 2;
    }
    return rows.join(u'\n');
}

// The six period start days as "code;text" rows, where the code is the day itself. The text is
// padded to three places so that the digits line up: 1 gives "1;  1日" and 26 gives "26; 26日".
QStringList days()
{
    QStringList d;
    for (int day : {1, 6, 11, 16, 21, 26})
        d << QStringLiteral("%1;%2日").arg(day).arg(day, 3);
    return d;
}

// The position is the kind's number: it becomes the button's index, is passed to SSRibbon9_Click
// and ends up in CurKind. Reordering the captions would put them over another kind's settings.
const char16_t* const kKinds[7] = {u"継続",       u"新規(省略)", u"新規(持込)", u"予備(省略)",
                                   u"予備(持込)", u"限定",       u"構造変更"};

} // namespace

PrtIniForm1B::PrtIniForm1B() : PrtIniFrame(ScreenId::PrtIniForm1B, kPrtCertTitle)
{
    const char16_t* tabs[4] = {u"保適 ①", u"保適 ②", u"保適 ③", u"保適 ④"};
    for (const char16_t* t : tabs)
        addTab(QString::fromUtf16(t));
    // The pages come before the connections because followValues() and connectRules() use the
    // controls created here. The page order also fixes the tab numbers: SSTab1_DblClick expects
    // the online page at index 3.
    addPages({buildCommon(), buildKinds(), buildRegister(), buildOnline()});
    // The layout button's click handler reads this member only when it is clicked, so it may be
    // set after the pages. followValues() and connectRules() connect to it and need it set before
    // them.
    picker = addPicker();
    SSTab1->tabBar()->installEventFilter(this);
    SSTab1->setMinimumSize(900, 520);
    // The values first: a rule connected to the same change reads the snapshot with the value in it.
    followValues();
    connectRules();
}

void PrtIniForm1B::connectRules()
{
    // By the time this runs, the handler from followValues() has stored the new layout name, so
    // the subtotal check sees the chosen layout. apply() then shows what the check decided.
    connect(picker, &LayoutPicker::chosen, this, [this] {
        Subtotal_Check(snap_);
        apply();
    });
    // Only the standard form (4) and double-sided (5) ticks affect other controls. The subtotal
    // tick (6) is simply followed into the snapshot.
    for (int i = 4; i < 6; ++i)
        connect(LvChoice10[size_t(i)], &LvChoice::Change, this, [this, i] {
            // apply() sets these two ticks itself. Without this test a change raised by that would
            // start apply() again from inside.
            if (applying_)
                return;
            // The standard form tick alters other values in the snapshot. Double-sided alters none
            // here, and only needs apply() to switch the margin frames.
            if (i == 4)
                PrtCert_StandardForm(snap_);
            apply();
        });
}

QWidget* PrtIniForm1B::buildCommon()
{
    auto* frame = new QGroupBox(QStringLiteral("【 保安基準適合証(共通) 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame8_0"));
    auto* g = new QGridLayout(frame);
    for (int i = 0; i < 5; ++i) {
        CSComboBox8[size_t(i)] = codeCombo(frame, QStringLiteral("CSComboBox8"), i);
        // The filter lets eventFilter() notice the focus arriving, which is when an unset list
        // gets its first code.
        CSComboBox8[size_t(i)]->installEventFilter(this);
    }
    for (int m = 1; m <= 12; ++m)
        CSComboBox8[0]->addEntry(QStringLiteral("%1;%2月").arg(m).arg(m, 3));
    CSComboBox8[3]->setColumnWidths({});
    CSComboBox8[1]->addEntries(days());
    CSComboBox8[2]->addEntries(days());
    CSComboBox8[4]->addEntries({QStringLiteral("0;黒で印字する(工場出荷時デフォルト設定)"),
                                QStringLiteral("1;赤で印字する(カラー対応プリンター接続時)")});
    // Read once, while the page is built. When the setting is not 0 the colour choice is disabled
    // and greyed, but its value is still loaded, shown and kept in the snapshot.
    const bool colour = settings::sysIni().MonoPrint() == 0;
    auto* colourFrame = groupOf(frame, QStringLiteral("最終検査申請日の印字色"), {CSComboBox8[4]});
    colourFrame->setEnabled(colour);
    setGreyed(CSComboBox8[4], !colour);
    g->addWidget(colourFrame, 0, 0);

    SSOption1[0] = radioButton(frame, QStringLiteral("SSOption1_0"), QStringLiteral("標準"));
    SSOption1[1] = radioButton(frame, QStringLiteral("SSOption1_1"), QStringLiteral("指定"));
    // The page holds two pairs of radio buttons, the font and the era. An own group for each keeps
    // a choice in one pair from clearing the other, whichever parent the buttons have.
    auto* fontPair = new QButtonGroup(frame);
    fontPair->addButton(SSOption1[0]);
    fontPair->addButton(SSOption1[1]);
    ImText8[2] = new QPlainTextEdit(frame);
    ImText8[2]->setObjectName(QStringLiteral("ImText8_2"));
    Cp932Entry_Guard(ImText8[2]);
    ImText8[2]->setMaximumHeight(80);
    ImText8[2]->setToolTip(QStringLiteral("ここへ任意の文字を入力すると印字のイメージを確認できます"));
    fontFrame = groupOf(frame, QStringLiteral("印字フォント"),
                        {SSOption1[0], SSOption1[1], CSComboBox8[3], ImText8[2]});
    fontFrame->setObjectName(QStringLiteral("SSFrame5_12"));
    g->addWidget(fontFrame, 1, 0, 2, 1);
    for (int i = 0; i < 2; ++i)
        connect(SSOption1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice raises toggled twice, once for the button going off and once for
            // the one going on, and only the second counts. While apply() sets the buttons the
            // font must stay as loaded; fill() calls showFont() itself afterwards.
            if (!on || applying_)
                return;
            fontStandard_ = i == 0;
            // "指定" shows the stored font, not one chosen since the screen opened.
            snap_.font = fontStandard_ ? kStandardFont : settings::prtIni().cond2.S[37];
            showFont();
        });
    // Picking a font only redraws the sample and the frame title. The font name reaches the
    // snapshot through followValues().
    connect(CSComboBox8[3], &CSComboBox::currentTextChanged, this, [this] { showSample(); });

    ImText8[0] = new QPlainTextEdit(frame);
    ImText8[0]->setObjectName(QStringLiteral("ImText8_0"));
    Cp932Entry_Guard(ImText8[0]);
    BoxEntry_TakeLines(ImText8[0], print::Box::HotekiCompany);
    ImText8[0]->setMaximumHeight(100);
    // Watched for the loss of focus, at which point the sample is rebuilt from the company lines.
    ImText8[0]->installEventFilter(this);
    LvChoice8[0] = choiceOf(frame, QStringLiteral("LvChoice8_0"), QStringLiteral("1;頭の空白も有効"));
    LvChoice8[0]->setToolTip(QStringLiteral("ここにチェックマークを付けると頭(左)の空白を有効にできます｡"));
    g->addWidget(groupOf(frame, QStringLiteral("事業者の名称、事業場の名称と所在地"),
                         {ImText8[0], new QLabel(QStringLiteral("※５行まで有効"), frame), LvChoice8[0]}),
                 0, 1, 2, 1);
    ImText8_1 = textBox(frame, QStringLiteral("ImText8_1"), print::Box::TargetVehicleText);
    g->addWidget(groupOf(frame, QStringLiteral("検査対象自動車"), {ImText8_1}), 2, 1);
    ImText8_3 = textBox(frame, QStringLiteral("ImText8_3"), print::Box::DesignationNo);
    g->addWidget(groupOf(frame, QStringLiteral("指定番号"), {ImText8_3}), 3, 1);
    auto* tally = new QGroupBox(QStringLiteral("交付実績の集計"), frame);
    auto* tl = new QGridLayout(tally);
    tl->addWidget(new QLabel(QStringLiteral("年間集計"), tally), 0, 0);
    tl->addWidget(CSComboBox8[0], 0, 1);
    tl->addWidget(CSComboBox8[1], 0, 2);
    tl->addWidget(new QLabel(QStringLiteral("から1年間"), tally), 0, 3);
    tl->addWidget(new QLabel(QStringLiteral("月間集計"), tally), 1, 0);
    tl->addWidget(CSComboBox8[2], 1, 2);
    tl->addWidget(new QLabel(QStringLiteral("から1ヶ月"), tally), 1, 3);
    g->addWidget(tally, 3, 0);

    auto* pos = new QGroupBox(QStringLiteral("【 印字位置微調整 】"), frame);
    auto* ph = new QHBoxLayout(pos);
    for (int f = 0; f < 2; ++f) {
        auto* box = new QGroupBox(f == 0 ? QStringLiteral("適合証") : QStringLiteral("適合標章"), pos);
        box->setObjectName(QStringLiteral("SSFrame8_%1").arg(6 + f));
        auto* bl = new QVBoxLayout(box);
        for (int d = 0; d < 2; ++d) {
            auto* a = new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, box);
            a->setObjectName(QStringLiteral("ImNumber8_%1").arg(2 * f + d));
            // Each frame takes a vertical and then a horizontal adjuster: 0 and 1 for the
            // certificate (f = 0), 2 and 3 for the mark (f = 1). pos8 in the snapshot uses the
            // same order.
            ImNumber8[size_t(2 * f + d)] = a;
            bl->addWidget(a);
        }
        ph->addWidget(box);
        // Kept because LvChoice8_Change enables or disables the mark's frame together with its
        // print option.
        if (f == 1)
            markFrame = box;
    }
    g->addWidget(pos, 4, 0, 1, 2);

    SSTab2 = new QTabWidget(frame);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    // The order of the captions is tied to OptFlags. The ninth, printing the mark after the
    // certificate, has code 256 and is the flag LvChoice8_Change reads as OptFlags[8]. The
    // seventeenth and last has code 65536.
    LvChoice8[1] = choiceOf(
        SSTab2, QStringLiteral("LvChoice8_1"),
        captionItems({u"記録簿の検査結果印字を実行条件にする", u"記録簿に適合証交付番号などを印字する",
                      u"記録簿に適合証交付番号などを赤で印字する", u"記録簿に最終検査申請日を印字する",
                      u"記録簿の限定保適欄に－－－を印字する", u"中古新規は車番欄に＊＊＊＊を印字する",
                      u"走行距離の単位(㎞やmile)に○を印字する", u"ダンプカーの場合は自重計枠を印字する",
                      u"適合証の次に適合標章を印字する", u"日付データの正当性をチェックする",
                      u"適合証の印字後に進捗データを削除する", u"テスト印字モードＯＮ（位置調整時など）",
                      u"常にテスト印字ボタンを表示する", u"()付き定員/積載量/総重量を下段へ印字する",
                      u"適合証交付日の初期値は完成検査日と同じ", u"適合標章交付日の初期値は完成検査日と同じ",
                      u"該当しない項目に斜線を印字する"}),
        true);
    LvChoice8[2] = choiceOf(
        SSTab2, QStringLiteral("LvChoice8_2"),
        captionItems({u"最終検査申請日の算出は申請日入力方式", u"最終検査申請日が土日なら注意喚起表示する",
                      u"保険期間(自～至)の確認メッセージを表示する",
                      u"複数端末での保適印字同時実行をガードする", u"走行距離は普通･小型･軽のみ印字する",
                      u"走行距離が100㎞未満なら0を印字する", u"保適末日＝旧保険末日なら申請日を印字する",
                      u"有効期間残15日未満の初期値はチェック付加", u"至保険期間の月日を自動表示する",
                      u"最終検査申請日は新保険期間を考慮する", u"適合標章に有効期間満了月日を印字する",
                      u"適合標章に検査年月日を印字する(紙保適のみ)",
                      u"日付欄に元号(　　　　　　　　　　　　　　)を印字"}),
        true);
    // The era form is not part of the tick list's value: the snapshot holds it apart, as 0 for the
    // first button and 1 for the second.
    SSOption1[2] = radioButton(frame, QStringLiteral("SSOption1_2"), QStringLiteral("ｱﾙﾌｧﾍﾞｯﾄ"));
    SSOption1[3] = radioButton(frame, QStringLiteral("SSOption1_3"), QStringLiteral("漢字"));
    auto* eraPair = new QButtonGroup(frame);
    eraPair->addButton(SSOption1[2]);
    eraPair->addButton(SSOption1[3]);
    auto* page2 = new QWidget(SSTab2);
    auto* p2 = new QVBoxLayout(page2);
    p2->addWidget(LvChoice8[2]);
    auto* eraRow = new QHBoxLayout;
    eraRow->addWidget(SSOption1[2]);
    eraRow->addWidget(SSOption1[3]);
    eraRow->addStretch(1);
    p2->addLayout(eraRow);
    SSTab2->addTab(LvChoice8[1], QStringLiteral("基本設定①"));
    SSTab2->addTab(page2, QStringLiteral("基本設定②"));
    g->addWidget(SSTab2, 0, 2, 5, 1);
    // One handler serves the three lists, told apart by the index: 0 is the leading-blank tick, 1
    // and 2 are the two option pages.
    for (int i = 0; i < 3; ++i)
        connect(LvChoice8[size_t(i)], &LvChoice::Change, this, [this, i] { LvChoice8_Change(i); });
    return frame;
}

QWidget* PrtIniForm1B::buildKinds()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* kinds = new QGroupBox(QStringLiteral("【 保安基準適合証(個別) 】"), page);
    kinds->setObjectName(QStringLiteral("SSFrame9_0"));
    auto* kl = new QVBoxLayout(kinds);
    auto* row = new QHBoxLayout;
    auto* ribbons = new QButtonGroup(kinds);
    for (int i = 0; i < 7; ++i) {
        SSRibbon9[size_t(i)] =
            commandButton(kinds, QStringLiteral("SSRibbon9"), i, QString::fromUtf16(kKinds[i]));
        SSRibbon9[size_t(i)]->setCheckable(true);
        // The group is exclusive, so pressing one kind releases the previous one and a single kind
        // is current at a time.
        ribbons->addButton(SSRibbon9[size_t(i)], i);
        row->addWidget(SSRibbon9[size_t(i)]);
        // Called for the released button as well as for the pressed one. Only the pressed one
        // loads its kind, while both pass through the styling below, which is how the old button
        // loses its bold type and colour.
        connect(SSRibbon9[size_t(i)], &QPushButton::toggled, this, [this, i](bool on) {
            if (on)
                SSRibbon9_Click(i);
            QFont f = SSRibbon9[size_t(i)]->font();
            f.setBold(on);
            SSRibbon9[size_t(i)]->setFont(f);
            SSRibbon9[size_t(i)]->setStyleSheet(on ? QStringLiteral("background-color: rgb(255,255,128);")
                                                   : QString());
        });
    }
    kl->addLayout(row);
    // This list and the next hold the print fields of the current kind only, as two separate bit
    // values: ten fields here and eleven in the other.
    LvChoice9[0] =
        choiceOf(kinds, QStringLiteral("LvChoice9_0"),
                 captionItems({u"保限①に○を印字する", u"保限②に○を印字する", u"交付番号を印字する",
                               u"交付日を印字する", u"事業者／事業場を印字する", u"検査日を印字する",
                               u"車両登録番号を印字する", u"車台番号を印字する", u"使用者の氏名を印字する",
                               u"使用者の住所を印字する"}),
                 true);
    LvChoice9[1] = choiceOf(
        kinds, QStringLiteral("LvChoice9_1"),
        captionItems({u"乗車定員を印字する", u"用途を印字する", u"最大積載量を印字する",
                      u"車両総重量を印字する", u"保険期間を印字する", u"指定番号を印字する",
                      u"最終検査申請日を印字する", u"保険証書番号などを印字する", u"○中や○構などを印字する",
                      u"対象自動車枠を印字する", u"検査時走行距離を印字する"}),
        true);
    auto* lists = new QHBoxLayout;
    lists->addWidget(LvChoice9[0]);
    lists->addWidget(LvChoice9[1]);
    kl->addLayout(lists);
    for (int w = 0; w < 2; ++w)
        connect(LvChoice9[size_t(w)], &LvChoice::Change, this, [this, w] {
            // No kind is passed, so the edit goes to the kind in CurKind. Changes raised while
            // SSRibbon9_Click or apply() fills the lists are skipped, as they are a display of
            // stored values and not an edit.
            if (!applying_)
                KindFields_Set(snap_, w, LvChoice9[size_t(w)]->Value().toInt());
        });
    v->addWidget(kinds);
    auto* common = new QGroupBox(QStringLiteral("【 保安基準適合証(共通) 】"), page);
    common->setObjectName(QStringLiteral("SSFrame9_2"));
    auto* cl = new QVBoxLayout(common);
    // Unlike the two lists above, this one is shared by the kinds. followValues() stores it
    // directly, and switching the kind leaves it alone.
    LvChoice9[2] = choiceOf(common, QStringLiteral("LvChoice9_2"),
                            captionItems({u"保①に○印字なら『限定保安基準適合証(控)』を二重点線で抹消する",
                                          u"限①に○印字なら『保安基準適合証(控)』を二重点線で抹消する",
                                          u"保②に○印字なら『次の自動車の整備に係る部分』を二重点線で抹消する",
                                          u"限②に○印字なら『次の自動車』を二重点線で抹消する",
                                          u"該当しない車両総重量欄などには点線ではなく実線を印字する"}),
                            true);
    cl->addWidget(LvChoice9[2]);
    ImText9 = textBox(common, QStringLiteral("ImText9"), kSettingPathChars);
    auto* browse = commandButton(common, QStringLiteral("SSCommand2"), 0, QStringLiteral("参照"));
    const QString tip = QStringLiteral("適合証へ反映させるe-JiBAi戻しデータの場所");
    ImText9->setToolTip(tip);
    browse->setToolTip(tip);
    connect(browse, &QPushButton::clicked, this, [this] {
        Folder_BrowseInto(ImText9, QStringLiteral("e-JiBAiからのデータ戻し先フォルダーを指定して下さい｡"),
                          this);
    });
    auto* ej = new QGroupBox(QStringLiteral("e-JiBAi連携データ取り込み位置"), common);
    auto* eh = new QHBoxLayout(ej);
    eh->addWidget(ImText9);
    eh->addWidget(browse);
    cl->addWidget(ej);
    v->addWidget(common);
    return page;
}

QWidget* PrtIniForm1B::buildRegister()
{
    auto* frame = new QGroupBox(QStringLiteral("【 保安基準適合証交付簿 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame10_0"));
    auto* g = new QGridLayout(frame);
    const char16_t* ticks[4] = {u"適合証の交付日", u"標章の交付日", u"検査証の満了日", u"事業所名と指定番号"};
    for (int i = 0; i < 4; ++i) {
        LvChoice10[size_t(i)] =
            choiceOf(frame, QStringLiteral("LvChoice10_%1").arg(i),
                     i == 3 ? QStringLiteral("1;印字する") : QStringLiteral("1;手書き記入"));
        // Two to a row: ticks 0 and 1 go to row 0, ticks 2 and 3 to row 1.
        g->addWidget(groupOf(frame, QString::fromUtf16(ticks[i]), {LvChoice10[size_t(i)]}), i / 2, i % 2);
    }
    CSComboBox10 = codeCombo(frame, QStringLiteral("CSComboBox10"), 0);
    CSComboBox10->addEntries({QStringLiteral("0;依頼者"), QStringLiteral("1;使用者")});
    g->addWidget(groupOf(frame, QStringLiteral("整備依頼者"), {CSComboBox10}), 2, 0);
    auto* pos = new QGroupBox(QStringLiteral("【 印字位置微調整 】"), frame);
    auto* pl = new QVBoxLayout(pos);
    // Even numbers move vertically and odd ones horizontally. 0 and 1 adjust the print position
    // and are placed here; 2 to 5 are the page margins and get their place further down.
    for (int i = 0; i < 6; ++i) {
        ImNumber10[size_t(i)] = new OffsetAdjuster(i % 2 == 0 ? Qt::Vertical : Qt::Horizontal, frame);
        ImNumber10[size_t(i)]->setObjectName(QStringLiteral("ImNumber10_%1").arg(i));
        if (i < 2)
            pl->addWidget(ImNumber10[size_t(i)]);
    }
    g->addWidget(pos, 2, 1);
    SSPanel10 = layoutPanel(frame, QStringLiteral("SSPanel10_0"), QStringLiteral("台帳"));
    SSPanel10->setText(QStringLiteral("様式を指定して下さい！"));
    SSPanel10->setToolTip(QStringLiteral("クリックすると選択可能なファイル一覧が表示されます"));
    // The panel is handed to the picker so that the chosen signal can name it. followValues()
    // compares that panel before it takes the layout name.
    connect(SSPanel10, &QPushButton::clicked, this,
            [this] { picker->open(SSPanel10, QStringLiteral("保適交付簿")); });
    const char16_t* forms[3] = {u"1;標準様式", u"1;両面印字", u"1;小計印字"};
    for (int i = 0; i < 3; ++i)
        LvChoice10[size_t(4 + i)] =
            choiceOf(frame, QStringLiteral("LvChoice10_%1").arg(4 + i), QString::fromUtf16(forms[i]));
    g->addWidget(groupOf(frame, QStringLiteral("使用する様式"),
                         {SSPanel10, LvChoice10[4], LvChoice10[5], LvChoice10[6]}),
                 3, 0);
    for (int side = 0; side < 2; ++side) {
        marginFrames[size_t(side)] =
            new QGroupBox(side == 0 ? QStringLiteral("余白寸法(表)") : QStringLiteral("余白寸法(裏)"), frame);
        marginFrames[size_t(side)]->setObjectName(QStringLiteral("SSFrame10_%1").arg(8 + side));
        auto* ml = new QVBoxLayout(marginFrames[size_t(side)]);
        for (int d = 0; d < 2; ++d) {
            // The front side uses adjusters 2 and 3, the back side 4 and 5: side 1 with d = 0
            // gives 2 + 2 + 0 = 4, the top margin of the back.
            OffsetAdjuster* a = ImNumber10[size_t(2 + 2 * side + d)];
            a->setParent(marginFrames[size_t(side)]);
            // A margin is a size: it holds no sign (a minus is refused as it is typed).
            a->setLimits(0, 99.9, QStringLiteral("#0.0"));
            ml->addWidget(
                new QLabel(d == 0 ? QStringLiteral("上") : QStringLiteral("左"), marginFrames[size_t(side)]));
            ml->addWidget(a);
        }
        // With two sides, side / 2 is 0 for both, so the frames stand next to each other in row 3,
        // columns 1 and 2.
        g->addWidget(marginFrames[size_t(side)], 3 + side / 2, 1 + side % 2);
    }
    return frame;
}

QWidget* PrtIniForm1B::buildOnline()
{
    auto* frame = new QGroupBox(QStringLiteral("【 オンライン保適証サービス 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame11_0"));
    auto* v = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    SSOption11[0] = radioButton(frame, QStringLiteral("SSOption11_0"), QStringLiteral("未使用"));
    SSOption11[1] = radioButton(frame, QStringLiteral("SSOption11_1"), QStringLiteral("使用"));
    auto* pair = new QButtonGroup(frame);
    for (int i = 0; i < 2; ++i) {
        pair->addButton(SSOption11[size_t(i)]);
        top->addWidget(SSOption11[size_t(i)]);
        // The button being released also raises toggled. Acting on it as well would run the switch
        // for the option just left.
        connect(SSOption11[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SSOption11_Click(i);
        });
    }
    const char16_t* checks[3] = {u"初期値は電子", u"交付者はLM以外の別PCで確認", u"交付者の確認後に印字"};
    for (int i = 0; i < 3; ++i) {
        SSCheck11[size_t(i)] = checkBox(frame, QStringLiteral("SSCheck11"), i, QString::fromUtf16(checks[i]));
        top->addWidget(SSCheck11[size_t(i)]);
    }
    v->addLayout(top);
    // The addresses, the two folders, then the workplace's ID and the people's names, IDs and passwords.
    for (int i = 0; i < 35; ++i)
        ImText11[size_t(i)] = textBox(frame, QStringLiteral("ImText11_%1").arg(i),
                                      i == 0 || i == 34 ? kSettingAddressChars
                                      : i <= 2          ? kSettingPathChars
                                                        : kSettingWordChars);
    auto* paths = new QGridLayout;
    const char16_t* labels[3] = {u"URL", u"アップロード用パス", u"ダウンロード用パス"};
    for (int i = 0; i < 3; ++i) {
        paths->addWidget(new QLabel(QString::fromUtf16(labels[i]), frame), i, 0);
        paths->addWidget(ImText11[size_t(i)], i, 1);
        // The URL has no folder to browse for, so index 0 gets no button. Loops over SSCommand11
        // must therefore begin at 1, as onlineEnabled() does by naming 1 and 2.
        if (i == 0)
            continue;
        SSCommand11[size_t(i)] =
            commandButton(frame, QStringLiteral("SSCommand11"), i, QStringLiteral("参照"));
        // The tool tip is also the first part of the browse prompt: the click handler reads it
        // back and appends the request to choose. Rewording it changes both texts.
        SSCommand11[size_t(i)]->setToolTip(QString::fromUtf16(labels[i]));
        connect(SSCommand11[size_t(i)], &QPushButton::clicked, this, [this, i] {
            Folder_BrowseInto(ImText11[size_t(i)],
                              SSCommand11[size_t(i)]->toolTip() + QStringLiteral("を指定して下さい｡"), this);
        });
        paths->addWidget(SSCommand11[size_t(i)], i, 2);
    }
    paths->addWidget(new QLabel(QStringLiteral("文字チェック用URL"), frame), 3, 0);
    // The last box stands apart from the row of people and is addressed by its fixed number.
    paths->addWidget(ImText11[34], 3, 1);
    v->addLayout(paths);
    auto* idFrame = groupOf(frame, QStringLiteral("事業場ID"), {ImText11[3]});
    idFrame->setObjectName(QStringLiteral("SSFrame11_1"));
    SSFrame11Ids[0] = idFrame;
    v->addWidget(idFrame);
    auto* people = new QGroupBox(QStringLiteral("その他のID、パスワード(PW)、権限"), frame);
    people->setObjectName(QStringLiteral("SSFrame11_2"));
    SSFrame11Ids[1] = people;
    auto* pg = new QGridLayout(people);
    const char16_t* heads[3] = {u"氏名", u"ID", u"PW"};
    for (int c = 0; c < 3; ++c)
        pg->addWidget(new QLabel(QString::fromUtf16(heads[c]), people), 0, c);
    // Row r uses boxes 3r + 4 to 3r + 6 for name, ID and password, and ticks 2r and 2r + 1 for
    // issuer and inspector. Row 0 has boxes 4 to 6, row 9 has 31 to 33. Box 34 holds the check
    // URL, so an eleventh row would collide with it.
    for (int r = 0; r < kCertPersons; ++r) {
        QLineEdit* name = ImText11[size_t(3 * r + 4)];
        QFont f = name->font();
        f.setPointSize(11);
        name->setFont(f);
        // A name is kept in full-width characters.
        connect(name, &QLineEdit::editingFinished, this, [name] {
            // The box is converted when editing ends and not at each key, so typing is not
            // disturbed: "ABC" becomes "ＡＢＣ" on leaving. Text that is already wide is not set
            // again.
            const QString wide = vb::StrConv(name->text(), vb::vbWide);
            if (wide != name->text())
                name->setText(wide);
        });
        PasswordField_Mask(ImText11[size_t(3 * r + 6)]);
        for (int c = 0; c < 3; ++c)
            pg->addWidget(ImText11[size_t(3 * r + 4 + c)], r + 1, c);
        LvChoice11[size_t(2 * r)] =
            choiceOf(people, QStringLiteral("LvChoice11_%1").arg(2 * r), QStringLiteral("1;交付者"));
        LvChoice11[size_t(2 * r + 1)] =
            choiceOf(people, QStringLiteral("LvChoice11_%1").arg(2 * r + 1), QStringLiteral("1;検査員"));
        pg->addWidget(LvChoice11[size_t(2 * r)], r + 1, 3);
        pg->addWidget(LvChoice11[size_t(2 * r + 1)], r + 1, 4);
    }
    v->addWidget(people);
    // Whether this frame can be used depends on ossOpen_ and not only on the service being in use;
    // see SSTab1_DblClick.
    SSFrame12 = new QGroupBox(QStringLiteral("外部システム連携"), frame);
    SSFrame12->setObjectName(QStringLiteral("SSFrame12"));
    auto* ol = new QHBoxLayout(SSFrame12);
    CSComboBox12 = codeCombo(SSFrame12, QStringLiteral("CSComboBox12"), 0);
    CSComboBox12->addEntries({QStringLiteral("0;なし"), QStringLiteral("1;OSS車検システム")});
    imText12 = textBox(SSFrame12, QStringLiteral("imText12"), kSettingPathChars);
    SSCommand12 = commandButton(SSFrame12, QStringLiteral("SSCommand12"), 0, QStringLiteral("参照"));
    SSCommand12->setToolTip(QStringLiteral("連携用パス"));
    connect(SSCommand12, &QPushButton::clicked, this,
            [this] { Folder_BrowseInto(imText12, QStringLiteral("連携用パスを指定して下さい｡"), this); });
    ol->addWidget(CSComboBox12);
    ol->addWidget(imText12);
    ol->addWidget(SSCommand12);
    v->addWidget(SSFrame12);
    return frame;
}

// Refills the font list for the current printer and selects the system font or the snapshot's
// font, depending on fontStandard_. Callers set fontStandard_ first.
void PrtIniForm1B::showFont()
{
    const QString printerName = PrintSettings_Printer();
    FontList_Fill(CSComboBox8[3], printerName, fontStandard_ ? kStandardFont : snap_.font, false);
    // "標準" always shows the system's own font, also where the printer lists a single other one.
    if (fontStandard_ && CSComboBox8[3]->currentText() != kStandardFont) {
        // The text is chosen from an existing entry, so the system font is added first when the
        // printer's list lacks it.
        if (CSComboBox8[3]->findText(kStandardFont) < 0)
            CSComboBox8[3]->addEntry(kStandardFont);
        CSComboBox8[3]->setText(kStandardFont);
    }
    // With the standard font there is nothing to choose, so the list is locked. It still shows the
    // font, and its text is what the snapshot takes.
    CSComboBox8[3]->setEnabled(!fontStandard_);
    setGreyed(CSComboBox8[3], fontStandard_);
    showSample();
}

void PrtIniForm1B::showSample()
{
    const QString font = CSComboBox8[3]->currentText();
    QString note = QStringLiteral(" (ユーザー任意指定文字)");
    // The names are compared exactly, full-width letters included. "ＭＳ 明朝" gets the note on narrow
    // half-width spacing, "ＭＳ Ｐ明朝" the one on narrow spacing overall, and a name that matches none
    // keeps the user-chosen note set above.
    if (font == kStandardFont)
        note = QStringLiteral(" (本システム標準の文字)");
    else if (font == QStringLiteral("ＭＳ 明朝") || font == QStringLiteral("ＭＳ ゴシック"))
        note = QStringLiteral(" (半角の間隔が狭い文字)");
    else if (font == QStringLiteral("ＭＳ Ｐ明朝") || font == QStringLiteral("ＭＳ Ｐゴシック"))
        note = QStringLiteral(" (全体の間隔が狭い文字)");
    fontFrame->setTitle(QStringLiteral("印字フォント") + note);
    QFont f = ImText8[2]->font();
    f.setFamily(font);
    ImText8[2]->setFont(f);
}

void PrtIniForm1B::showCompanySample()
{
    // Overwrites the sample box, so a trial text typed there lasts until the company box next
    // loses the focus. The sample is built from CRLF lines and turned back to plain line feeds for
    // the text widget.
    ImText8[2]->setPlainText(
        Company_Sample(plainCrlf(ImText8[0]), LvChoice8[0]->Value() == QStringLiteral("1"))
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void PrtIniForm1B::LvChoice8_Change(int index)
{
    // Skipped while fill() or apply() shows stored values, and while this handler itself corrects
    // a list.
    if (OptFlagsBusy || applying_)
        return;
    // Setting the corrected value below can raise Change for the same list. The flag makes that
    // second call return at once, so the check does not run on its own result.
    OptFlagsBusy = true;
    if (index == 0) {
        // Only the tool tip is handled here; the tick's value goes into the snapshot through
        // followValues().
        ImText8[0]->setToolTip(
            LvChoice8[0]->Value() == QStringLiteral("1")
                ? QStringLiteral("頭(左)の空白が有効です｡最初の空白は必ず全角で入力して下さい｡")
                : QStringLiteral("頭(左)の空白は無効です｡入力はできますが左詰め印字になります｡"));
    } else if (index == 1) {
        QList<CertOptRefusal> messages;
        // The check may refuse some ticks. It returns the value that remains and collects the
        // refusals, which are told to the user before the list is set back to what was accepted.
        const int left = PrtCert_CheckOpt1(snap_, LvChoice8[1]->Value().toInt(), messages);
        CertOpt_Tell(messages);
        LvChoice8[1]->setValue(QString::number(left));
        // Read from the snapshot after the check, so a refused tick does not open the mark's
        // position frame. Adjusters 2 and 3 are the mark's and are greyed along with it.
        const bool mark = snap_.OptFlags[8] == 1;
        markFrame->setEnabled(mark);
        for (int i = 2; i < 4; ++i)
            setGreyed(ImNumber8[size_t(i)]->number(), !mark);
    } else {
        // The second page has no refusals: its value is stored as ticked and nothing is written
        // back to the list.
        PrtCert_SetOpt2(snap_, LvChoice8[2]->Value().toInt());
    }
    OptFlagsBusy = false;
}

void PrtIniForm1B::SSRibbon9_Click(int index)
{
    // Set before the lists are filled, because an edit of them is stored under CurKind.
    snap_.CurKind = index;
    // Filling the first list must not be taken for an edit of the kind just selected.
    applying_ = true;
    LvChoice9[0]->setValue(QString::number(KindFields_Value(snap_, index, 0)));
    LvChoice9[1]->setValue(QString::number(KindFields_Value(snap_, index, 1)));
    applying_ = false;
    SSCommand1[0]->setFocus();
}

// Switches the whole online page at once. The operation buttons are left out, since they must stay
// usable to turn the service on again.
void PrtIniForm1B::onlineEnabled(bool used)
{
    for (QLineEdit* t : ImText11) {
        t->setEnabled(used);
        setGreyed(t, !used);
    }
    for (LvChoice* c : LvChoice11)
        c->setEnabled(used);
    for (QGroupBox* frame : SSFrame11Ids)
        frame->setEnabled(used);
    SSCommand11[1]->setEnabled(used);
    SSCommand11[2]->setEnabled(used);
    for (QCheckBox* c : SSCheck11)
        c->setEnabled(used);
    // Leaving the service closes the external link frame too. After switching back to use, it has
    // to be opened again by the double click.
    if (!used)
        ossOpen_ = false;
    // The frame follows ossOpen_, which can be true here only when the service is in use.
    SSFrame12->setEnabled(ossOpen_);
    setGreyed(CSComboBox12, !ossOpen_);
    setGreyed(imText12, !ossOpen_);
}

void PrtIniForm1B::SSOption11_Click(int index)
{
    const bool used = index != 0;
    // Choosing the operation presets the first check: on for use, off for no use. The user can
    // change it afterwards.
    SSCheck11[0]->setChecked(used);
    onlineEnabled(used);
}

void PrtIniForm1B::SSTab1_DblClick(Qt::KeyboardModifiers modifiers)
{
    const bool ctrlShift = (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
    // Three conditions must hold together: Ctrl and Shift are both down, the online page (index 3)
    // is in front, and the service is set to use. Otherwise the double click does nothing.
    if (!ctrlShift || SSTab1->currentIndex() != 3 || !SSOption11[1]->isChecked())
        return;
    ossOpen_ = true;
    // Run again only to let the frame pick up ossOpen_; the other controls are already enabled at
    // this point.
    onlineEnabled(true);
}

void PrtIniForm1B::CSComboBox8_GotFocus(CSComboBox* list)
{
    // A list whose setting matched no item takes the first code and opens, unless it is open already
    // (a click opens it by itself, after the focus came).
    if (list->currentIndex() >= 0)
        return;
    // The month, day and colour lists each contain a code 1, so this finds an entry in them.
    list->setCodeValue(QStringLiteral("1"));
    // Waits until the current event is finished. The list is the timer's context, so the call is
    // dropped if the list is destroyed first, and the focus is tested again because it may have
    // moved on.
    QTimer::singleShot(0, list, [list] {
        if (list->hasFocus() && !list->view()->isVisible())
            list->showPopup();
    });
}

bool PrtIniForm1B::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SSTab1->tabBar() && event->type() == QEvent::MouseButtonDblClick) {
        SSTab1_DblClick(static_cast<QMouseEvent*>(event)->modifiers());
        // The double click on the tab bar ends here, whether or not it opened anything. The focus
        // events below are only observed and go on to the base class.
        return true;
    }
    if (watched == ImText8[0] && event->type() == QEvent::FocusOut)
        showCompanySample();
    if (event->type() == QEvent::FocusIn)
        for (CSComboBox* c : CSComboBox8)
            if (watched == c)
                CSComboBox8_GotFocus(c);
    return PrtIniFrame::eventFilter(watched, event);
}

void PrtIniForm1B::fill()
{
    snap_ = PrtCert_Fill();
    // When the outcome asks to stop, the controls are not filled from this snapshot.
    if (applyOutcome(PrtCert_InspectorRows(snap_)))
        return;
    // Needed before apply() and showFont(), which both read it to decide between the standard and
    // the chosen font.
    fontStandard_ = snap_.font == kStandardFont;
    OptFlagsBusy = true; // the loaded ticks reach OptFlags unchecked
    apply();
    // LvChoice8_Change would normally set this tool tip, but it returns early during loading, so
    // it is set here from the stored value.
    ImText8[0]->setToolTip(
        snap_.leadingBlanks == QStringLiteral("1")
            ? QStringLiteral("頭(左)の空白が有効です｡最初の空白は必ず全角で入力して下さい｡")
            : QStringLiteral("頭(左)の空白は無効です｡入力はできますが左詰め印字になります｡"));
    showFont();
    showCompanySample();
    SSRibbon9[0]->setChecked(true);
    // Called directly as well, because setChecked raises no signal when the first button was
    // already pressed, and the lists must then still show kind 0.
    SSRibbon9_Click(0);
    // The stored operation counts from 1 and the buttons from 0: 1 presses the unused option, 2
    // the used one. Another value presses neither and leaves the page disabled.
    if (snap_.operation == 1 || snap_.operation == 2) {
        SSOption11[size_t(snap_.operation - 1)]->setChecked(true);
        SSOption11_Click(snap_.operation - 1);
    } else {
        onlineEnabled(false);
    }
    SSCheck11[0]->setChecked(snap_.onlineChecks[0] == QStringLiteral("1"));
    OptFlagsBusy = false;
    // The first tally period still unset takes the focus.
    QWidget* focus = SSCommand1[0];
    // Looks at the month and the two start days in that order and stops at the first one whose
    // code is 0 or empty. If that list also has no entry selected, receiving the focus makes
    // CSComboBox8_GotFocus choose code 1 and open it.
    for (int i = 0; i < 3 && focus == SSCommand1[0]; ++i)
        if (CSComboBox8[size_t(i)]->codeValue().toInt() == 0)
            focus = CSComboBox8[size_t(i)];
    // After the activation has settled: the work area gives the focus to the window's first control when
    // it activates the window.
    QTimer::singleShot(0, focus, [focus] { focus->setFocus(Qt::OtherFocusReason); });
}

// Each control hands the value it takes into the snapshot as it changes, typed, chosen or shown; the
// rules and 登録 read the snapshot, and apply() shows it again.
void PrtIniForm1B::followValues()
{
    // The lambdas below hold this reference after the function returns, which works because it
    // names a member that lives as long as the form. The two option lists and the two per-kind
    // lists are missing here on purpose: LvChoice8_Change and the handlers in buildKinds() store
    // them.
    PrtCertSnapshot& s = snap_;
    Value_Follow(this, CSComboBox8[4], s.dateColour, Value_Code);
    // The font is taken by its displayed name, while the other lists here hand over their code.
    Value_Follow(this, CSComboBox8[3], s.font, [](const CSComboBox& box) { return box.currentText(); });
    Value_Follow(this, ImText8[0], s.companyText);
    Value_Follow(this, LvChoice8[0], s.leadingBlanks);
    Value_Follow(this, ImText8_1, s.targetFrame);
    Value_Follow(this, ImText8_3, s.certNo);
    Value_Follow(this, CSComboBox8[0], s.yearMonth, Value_Code);
    Value_Follow(this, CSComboBox8[1], s.yearDay, Value_Code);
    Value_Follow(this, CSComboBox8[2], s.monthDay, Value_Code);
    for (size_t i = 0; i < 4; ++i)
        Value_Follow(this, ImNumber8[i], s.pos8[i]);
    // Following one button of the pair is enough: checked means 0, and unchecked means the other
    // button is on and gives 1. apply() uses the same rule in reverse.
    Value_Follow(this, SSOption1[2], s.era, [](const QAbstractButton& b) { return b.isChecked() ? 0 : 1; });
    Value_Follow(this, LvChoice9[2], s.cancelLines);
    Value_Follow(this, ImText9, s.ejibaiDir);
    for (size_t i = 0; i < 4; ++i)
        Value_Follow(this, LvChoice10[i], s.registerTicks[i]);
    Value_Follow(this, CSComboBox10, s.requester, Value_Code);
    Value_Follow(this, LvChoice10[4], s.standardForm);
    Value_Follow(this, LvChoice10[5], s.doubleSided);
    Value_Follow(this, LvChoice10[6], s.subtotal);
    // The register's layout panel shows the layout the picker chose for it.
    connect(picker, &LayoutPicker::chosen, this, [this, &s](QPushButton* panel) {
        // The signal carries the panel it was opened for, so a choice made for another panel
        // leaves the register layout alone.
        if (panel == SSPanel10)
            s.registerLayout = panel->text();
    });
    for (size_t i = 0; i < 6; ++i)
        Value_Follow(this, ImNumber10[i], s.pos10[i]);
    // Neither operation button checked keeps the operation as it was.
    Options_Follow(this, {SSOption11[0], SSOption11[1]}, [&s](int chosen) {
        // A value below 0 means that no button is checked. Otherwise the index is raised by one,
        // so the used option, index 1, is stored as 2, which fill() turns back.
        if (chosen >= 0)
            s.operation = chosen + 1;
    });
    for (size_t i = 0; i < 3; ++i)
        Value_Follow(this, SSCheck11[i], s.onlineChecks[i], [](const QAbstractButton& b) {
            return b.isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        });
    Value_Follow(this, ImText11[0], s.url);
    Value_Follow(this, ImText11[1], s.requestDir);
    Value_Follow(this, ImText11[2], s.resultDir);
    Value_Follow(this, ImText11[3], s.workplaceId);
    // Uses the same numbering as buildOnline(): person 2 has boxes 10, 11 and 12 and ticks 4 and
    // 5.
    for (size_t r = 0; r < size_t(kCertPersons); ++r) {
        CertPerson& c = s.persons[r];
        // A name is kept in full-width characters.
        Value_Follow(this, ImText11[3 * r + 4], c.name,
                     [](const QLineEdit& box) { return vb::StrConv(box.text(), vb::vbWide); });
        Value_Follow(this, ImText11[3 * r + 5], c.id);
        Value_Follow(this, ImText11[3 * r + 6], c.password);
        Value_Follow(this, LvChoice11[2 * r], c.issuer);
        Value_Follow(this, LvChoice11[2 * r + 1], c.inspector);
    }
    Value_Follow(this, ImText11[34], s.checkUrl);
    Value_Follow(this, CSComboBox12, s.ossKind, Value_Code);
    Value_Follow(this, imText12, s.ossPath);
}

void PrtIniForm1B::apply()
{
    // Shown from a copy: a control being filled hands what it shows meanwhile into the snapshot, and what
    // it settles on last is what it hands in.
    const PrtCertSnapshot s = snap_;
    // Set for the whole of the display, so the rule handlers stay quiet. The value handlers from
    // followValues() do not test it, which is why the copy above is needed. There is no return
    // before the flag is cleared, and none may be added without clearing it.
    applying_ = true;
    CSComboBox8[0]->setCodeValue(s.yearMonth);
    CSComboBox8[1]->setCodeValue(s.yearDay);
    CSComboBox8[2]->setCodeValue(s.monthDay);
    CSComboBox8[4]->setCodeValue(s.dateColour);
    for (int i = 0; i < 4; ++i)
        ImNumber8[size_t(i)]->setValue(s.pos8[size_t(i)]);
    showPlain(ImText8[0], s.companyText);
    LvChoice8[0]->setValue(s.leadingBlanks);
    ImText8_1->setText(s.targetFrame);
    ImText8_3->setText(s.certNo);
    // The flags are put together again into the single number that the tick list takes.
    LvChoice8[1]->setValue(PrtCert_OptValue1(s));
    LvChoice8[2]->setValue(PrtCert_OptValue2(s));
    SSOption1[fontStandard_ ? 0 : 1]->setChecked(true);
    SSOption1[s.era == 0 ? 2 : 3]->setChecked(true);
    // The lists show the kind in CurKind, so a repeated apply() keeps the kind the user is looking
    // at.
    LvChoice9[0]->setValue(QString::number(KindFields_Value(s, s.CurKind, 0)));
    LvChoice9[1]->setValue(QString::number(KindFields_Value(s, s.CurKind, 1)));
    LvChoice9[2]->setValue(s.cancelLines);
    ImText9->setText(s.ejibaiDir);
    CSComboBox10->setCodeValue(s.requester);
    for (int i = 0; i < 6; ++i)
        ImNumber10[size_t(i)]->setValue(s.pos10[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        LvChoice10[size_t(i)]->setValue(s.registerTicks[size_t(i)]);
    // The standard form fixes the layout: double-sided, subtotal and the layout panel are all
    // locked while it is ticked.
    const bool standard = s.standardForm == QStringLiteral("1");
    LvChoice10[4]->setValue(s.standardForm);
    LvChoice10[5]->setValue(s.doubleSided);
    LvChoice10[5]->setEnabled(!standard);
    LvChoice10[6]->setValue(s.subtotal);
    // Subtotal needs a second condition besides a free form: the snapshot must also say that it is
    // available.
    LvChoice10[6]->setEnabled(!standard && s.subtotalEnabled);
    SSPanel10->setText(s.registerLayout);
    SSPanel10->setEnabled(!standard);
    // Both margin frames, the front one too, are open only for double-sided printing. Adjusters 2
    // to 5 inside them are greyed to match, while 0 and 1 stay usable.
    const bool both = s.doubleSided == QStringLiteral("1");
    for (QGroupBox* m : marginFrames)
        m->setEnabled(both);
    for (int i = 2; i < 6; ++i)
        setGreyed(ImNumber10[size_t(i)]->number(), !both);
    // The first check and the operation buttons are not shown here. fill() and SSOption11_Click
    // set them, so a rule that calls apply() does not touch them.
    SSCheck11[1]->setChecked(s.onlineChecks[1] == QStringLiteral("1"));
    SSCheck11[2]->setChecked(s.onlineChecks[2] == QStringLiteral("1"));
    const QString texts[5] = {s.url, s.requestDir, s.resultDir, s.workplaceId, s.checkUrl};
    // The first four texts go to the boxes with the same number; the fifth belongs to box 34,
    // after the people.
    for (int i = 0; i < 4; ++i)
        ImText11[size_t(i)]->setText(texts[i]);
    ImText11[34]->setText(texts[4]);
    for (int r = 0; r < kCertPersons; ++r) {
        const CertPerson& c = s.persons[size_t(r)];
        ImText11[size_t(3 * r + 4)]->setText(c.name);
        ImText11[size_t(3 * r + 5)]->setText(c.id);
        ImText11[size_t(3 * r + 6)]->setText(c.password);
        LvChoice11[size_t(2 * r)]->setValue(c.issuer);
        LvChoice11[size_t(2 * r + 1)]->setValue(c.inspector);
    }
    CSComboBox12->setCodeValue(s.ossKind);
    imText12->setText(s.ossPath);
    applying_ = false;
}

QList<ini::ProfileKey> PrtIniForm1B::shownKeys()
{
    // Worked out afresh each time the keys are requested, so the key list is built from a snapshot
    // that matches the current state of the online settings. This means the call changes the
    // snapshot.
    snap_.onlineOpened = PrtCert_OnlineShown(snap_);
    return PrtCert_Keys(snap_);
}

ScreenOutcome<> PrtIniForm1B::registerAll()
{
    // No control is read here, as edits are already in the snapshot. The result of the
    // registration decides whether the screen closes.
    return ScreenOutcome<>::closeWhen(PrtCert_Register(snap_, &opened()));
}

} // namespace lm::setup
