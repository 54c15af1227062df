// 印字環境-基本設定: the building of its tabs, their choice arrays, offset boxes and panels, and the
// record-book kind panel.
#include "setup/ui/PrtIniForm1.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/form_helpers.h"
#include "lmstool/ui/box_entry.h"
#include "print/box_limits.h"
#include "settings/prtinit_settings.h"
#include "setup/ui/setup_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

namespace lm::setup
{

using settings::prtIni;

namespace
{

// Items of the choice arrays, by index.
const char16_t* const kLv1Items[43] = {
    u"1;検査日は手書き",
    u"1;整備日は手書き",
    u"1;点検日は手書き",
    u"1;作業指示は手書き",
    u"1;交換部品は手書き",
    u"1;指示書の目視記号は手書き",
    u"1;指示針の振れ欄に斜線を印字",
    u"1;構造3項目の追加に対応",
    u"1;トレーラー様式の追加に対応",
    u"1;整備主任者名は必ず赤印字",
    u"1;使用者名＝依頼者名の場合は次の文字を印字",
    u"1;完成予定月日を印字",
    u"1;完成予定時刻を印字",
    u"1;別表5の大型特殊に関する改正に暫定対応",
    u"1;乗用の交換部品欄1～4行に抹消線を赤印字",
    u"1;タイヤ溝は黒印字",
    u"1;走行距離は赤印字",
    u"1;種別など○印字",
    u"1;( )データを下段へ印字",
    u"1;その他欄へ点線を印字",
    u"1;中古新規の使用者欄を印字",
    u"1;受注№一時入力",
    u"1;備考欄のタイトルを印字",
    u"1;頭の空白も有効",
    u"1;整備主任者名省略コメント印字",
    u"1;選択した整備主任者名が検査員マスタに登録済なら赤印字",
    u"1;受入日・整備日≠検査日は(検査日)も印字",
    u"1;タイヤ溝･パッド厚が左右同値なら左右○印字",
    u"1;超過チェック",
    u"1;受付店舗名を印字",
    u"1;カラープリンターでも記録簿の上半分はモノクロームで印字",
    u"1;軸重・車両重量黒印字",
    u"1;点検専用分解整備記録簿の点検日･整備日･整備主任者･走行距離は同一性照合欄と同時印字",
    u"1;走行テスト欄",
    u"1;点検期間によって記録簿左隅に識別の文字を印字(ヴァントレル版のみ)",
    u"1;使用者住所(上部)",
    u"1;車台番号",
    u"1;型式",
    u"1;シビアコンディション自動反映",
    u"1;大型車の定期点検項目追加に対応",
    u"1;日付欄に元号を印字",
    u"1;セットパターン自動選択",
    u"1;OBD診断追加に対応"};

// Each entry is "code;caption", and a newline separates the alternatives of one choice: element 0
// offers codes 0, 1 and 2, element 1 offers 0 and 1, the others a single mark with code 1. The
// position is the index of LvChoice3, which the page builders and the rules use as a bare number,
// so an entry inserted in the middle would shift every later setting. Elements 12, 13 and 14 read
// the same and are told apart by their place on the page alone.
const char16_t* const kLv3Items[39] = {
    u"0;使用しない\n1;単独帳票\n2;記録簿別添",
    u"0;工場分または顧客分（1回1部）\n1;工場分および顧客分（1回2部）",
    u"1;ヴァントレル専用帳票を使用する",
    u"1;排気騒音タイトル左側へ｢近接｣を印字",
    u"1;白紙(A4横)",
    u"1;後2軸2デフ車の駐車ブレーキ総和が保安基準を満たさない場合は｢走行テスト｣等と印字",
    u"1;トレーラーの主ブレーキ総和が保安基準を満たさない場合は｢全車輪ロック｣等と印字",
    u"1;トレーラーの制動力総和を印字",
    u"1;トレーラーは分離ブレーキ枠を印字",
    u"1;トラクターはNR装置の枠を印字",
    u"1;検査員名を印字",
    u"1;すれ違い灯モード計測の主灯光度欄に指定した文字を印字",
    u"1;初期値は処理日",
    u"1;初期値は処理日",
    u"1;初期値は処理日",
    u"1;備考左下(左)タイトルに次の文字を印字",
    u"1;備考左下(右)タイトルに次の文字を印字",
    u"1;ダンプカーは荷台容積比の計算式を印字",
    u"1;ミドリ自工記録簿併用",
    u"1;中古新規の車番欄に点線を印字",
    u"1;軽の初度登録月に点線を印字",
    u"1;前後関係チェック",
    u"1;備考右下タイトルに次の文字を印字",
    u"1;走行灯モード計測の取り付け高さ欄に｢走行灯｣を印字",
    u"1;すれ違い灯モード計測の主灯光度欄に、2灯点灯車は｢／｣を、4灯点灯車は次の文字を印字",
    u"1;走行灯(4灯点灯)モード計測で、主灯光度が基準値以上なら、副灯光度欄に次の文字を印字",
    u"1;走行灯(2灯点灯)モード計測で、副灯光度欄に斜線を印字",
    u"1;分離ブレーキ枠の下に牽引車を印字",
    u"1;タイヤロック確認文字は軸毎に印字",
    u"1;積載量0㎏は( )有無を選択",
    u"1;乗合の積載量0㎏は( )無し印字",
    u"1;非ロック時",
    u"1;ダンプカー荷台容積比の下に次の文字を印字",
    u"1;速度抑制装置(スピードリミッター)付き車は次の文字を印字",
    u"1;非該当項目欄は次の文字に統一",
    u"1;次回点検は検査日起算",
    u"1;トレーラーの駐車ブレーキを印字しない",
    u"1;オパシ基準値を余白へ印字 (ヴァントレル版のみ)",
    u"1;燃料タンク印字対象車は、その他欄へ次の文字を印字"};

// Turns UTF-16 literals into list rows. Code and caption stay joined by the semicolon, in the form
// that the combo boxes are handed.
QStringList rows(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* i : items)
        out << QString::fromUtf16(i);
    return out;
}

// Rows for element i of CSComboBox1, called by fillLists for 0 to 11. The default branch serves
// elements 5 to 9, the sign-or-letter choice of each vehicle kind; element 4, the general mode
// beside them, has rows of its own.
QStringList combo1Rows(int i)
{
    switch (i) {
    case 0:
        return rows({u"0;上部は使用者", u"1;上部は依頼者"});
    case 1:
        return rows({u"0;下部は使用者", u"1;下部は依頼者"});
    case 2:
        return rows({u"0;無指定", u"1;更新前", u"2;更新後", u"3;非印字"});
    case 3:
        return rows({u"0;余白へ印字", u"1;備考欄へ印字"});
    case 4:
        return rows({u"0;『レ』と『／』だけ", u"1;空白を除く全て"});
    case 10:
        return rows({u"0;同一性欄と同時印字", u"1;受入目視と同時印字"});
    case 11:
        return rows({u"0;計測結果と同時印字", u"1;受入目視と同時印字", u"2;整備結果と同時印字"});
    default:
        return rows({u"0;記号", u"1;文字"});
    }
}

// The designated record book's editions in the panel's order, with names of our own.
QStringList editionRows()
{
    // The order of the rows is not the order of the codes. The second row is "3;指定整備記録簿 様式3", so
    // an entry has to be found by its code and not by its position. The 22 codes are 0 to 21, each
    // once.
    const int codes[22] = {0, 3, 2, 20, 7, 14, 15, 18, 21, 4, 11, 10, 13, 9, 8, 5, 6, 1, 12, 16, 17, 19};
    QStringList out;
    for (int c : codes)
        out << QString::number(c) + QStringLiteral(";指定整備記録簿 様式") + QString::number(c);
    return out;
}

// This order is the kind index k of the offsets page and i / 2 of the remark boxes. The mode
// combos in buildBasic1 follow another one: there オートバイ comes before トレーラー, so a kind index taken
// from here must not be used to reach them.
const QString kKindNames[5] = {QStringLiteral("自家用乗用"), QStringLiteral("自家用貨物"),
                               QStringLiteral("事業用"), QStringLiteral("トレーラー"),
                               QStringLiteral("オートバイ")};

// One stretch-ratio box, limited to -5.0 to 5.0. Display and typing both work to one decimal. The
// caller gives the object name, because the boxes continue the numbering of the offset boxes that
// stand beside them.
ImNumber* scaleBox(QWidget* parent, const QString& name)
{
    auto* n = new ImNumber(parent);
    n->setObjectName(name);
    n->setRange(-5.0, 5.0);
    n->setDisplayFormat(QStringLiteral("0.0;-0.0"));
    n->setInputDecimals(1);
    n->setMaximumWidth(60);
    return n;
}

// A panel of two option buttons of an array ("<array>_<first>" and the next), side by side.
template <size_t N>
QGroupBox* optionPair(QWidget* parent, const QString& panel, const QString& title,
                      std::array<QRadioButton*, N>& options, const QString& array, int first,
                      const QString& caption0, const QString& caption1)
{
    // The new group box becomes the parent of both buttons and is returned without being placed;
    // the caller puts it into a layout.
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(panel);
    auto* h = new QHBoxLayout(box);
    const QString captions[2] = {caption0, caption1};
    for (int i = 0; i < 2; ++i) {
        // Qt's radio buttons by default exclude one another among the children of one parent. A
        // box for each pair therefore keeps the pairs of one array independent: in SSOption2 the
        // pairs 0-1, 2-3 and 4-5 each hold a choice of their own.
        options[size_t(first + i)] =
            radioButton(box, array + QStringLiteral("_%1").arg(first + i), captions[i]);
        h->addWidget(options[size_t(first + i)]);
    }
    return box;
}

// The lines of a page in two columns side by side: the first `count` on the left, the rest on the right,
// each column from the top.
void twoColumns(QVBoxLayout* page, int count)
{
    // The page is emptied completely before the columns are built, since its own layout is used
    // again for the row that holds them. Each takeAt(0) moves the rest up by one, so the list
    // keeps the order in which the lines were added.
    QList<QLayoutItem*> items;
    while (page->count() > 0)
        items << page->takeAt(0);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    row->addLayout(left, 1);
    row->addLayout(right, 1);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QVBoxLayout* column = i < count ? left : right;
        QLayoutItem* item = items[i];
        // A nested layout is itself the layout item, so it moves over as a whole and must not be
        // deleted here.
        if (QLayout* l = item->layout()) {
            column->addLayout(l);
        } else if (QWidget* w = item->widget()) {
            // addWidget wraps the widget in a new item. The old wrapper belongs to nobody after
            // takeAt and is deleted; this leaves the widget itself alive.
            column->addWidget(w);
            delete item;
        } else {
            column->addItem(item);
        }
    }
    // The stretches come after the items, so the shorter column packs its lines at the top instead
    // of spreading them over the height of the longer one.
    left->addStretch(1);
    right->addStretch(1);
    page->addLayout(row);
}
} // namespace

// Makes the choices, combos and text boxes first, because the page builders only place these by
// index and would otherwise hand null pointers to the layouts. The offset and ratio boxes, the
// option buttons and CSComboBox0 are made inside the builders, so the signals are connected after
// all of them have run. The lists of CSComboBox1 and CSComboBox3 stay empty here; fillLists
// supplies them.
void PrtIniForm1::build()
{
    for (int i = 0; i < 43; ++i) {
        // The form is only the first parent. Adding a choice to a page's layout moves it to the
        // widget that owns the layout. One that is placed nowhere would stay a direct child of the
        // form and show at its corner unless it is hidden.
        LvChoice1[size_t(i)] = new LvChoice(this);
        LvChoice1[size_t(i)]->setObjectName(QStringLiteral("LvChoice1_%1").arg(i));
        LvChoice1[size_t(i)]->setContents(QString::fromUtf16(kLv1Items[i]));
    }
    for (int i = 0; i < 39; ++i) {
        LvChoice3[size_t(i)] = new LvChoice(this);
        LvChoice3[size_t(i)]->setObjectName(QStringLiteral("LvChoice3_%1").arg(i));
        LvChoice3[size_t(i)]->setContents(QString::fromUtf16(kLv3Items[i]));
    }
    LvChoice4 = new LvChoice(this);
    LvChoice4->setObjectName(QStringLiteral("LvChoice4"));
    LvChoice4->setContents(QStringLiteral("1;依頼事項を赤で印字"));
    for (int i = 0; i < 12; ++i)
        CSComboBox1[size_t(i)] = codeCombo(this, QStringLiteral("CSComboBox1"), i);
    for (int i = 0; i < 2; ++i)
        CSComboBox3[size_t(i)] = codeCombo(this, QStringLiteral("CSComboBox3"), i);
    // Each text box takes what the record book prints of it; the boxes no setting shows (their place taken
    // by a multi-line box, or never shown) keep a settings word's length.
    using print::Box;
    // Read by index together with imText1. The empty entries 0, 1 and 3 are the boxes hidden
    // further down; an entry added for a new box must keep this match, or a box would take the
    // limit of its neighbour.
    const std::optional<Box> printed1[10] = {
        std::nullopt,     std::nullopt,          Box::ClientSameText, std::nullopt,     Box::AuxVisualText,
        Box::HearingText, Box::DieselVisualText, Box::LockText,       Box::NewTyreText, Box::LampValueText};
    // Same pairing for imText2. Element 8 gives its place to runningTestText, and 9 and 10 belong
    // to the two settings that buildBasic1 hides.
    const std::optional<Box> printed2[14] = {
        Box::LampValueText, Box::BookTitleText, Box::BookTitleText,   Box::WetRollerText, Box::BookTitleText,
        Box::LampValueText, Box::LampValueText, Box::OverScaleText,   std::nullopt,       std::nullopt,
        std::nullopt,       Box::NaText,        Box::InspectKindText, Box::FuelTankText};
    // Picks between two forms of textBox: with a print box the limit comes from what is printed
    // there, without one it is the plain character count kSettingWordChars.
    const auto settingText = [this](const QString& name, const std::optional<Box>& printed) {
        return printed ? textBox(this, name, *printed) : textBox(this, name, kSettingWordChars);
    };
    for (int i = 0; i < 10; ++i)
        imText1[size_t(i)] = settingText(QStringLiteral("imText1_%1").arg(i), printed1[i]);
    for (int i = 0; i < 14; ++i)
        imText2[size_t(i)] = settingText(QStringLiteral("imText2_%1").arg(i), printed2[i]);
    for (int i = 0; i < 10; ++i) {
        // Two boxes for each vehicle kind: the even index is the remark, the odd one the request,
        // and i / 2 is the kind. Element 6 is the remark for トレーラー and element 7 its request. The
        // kind's name appears as a prompt in the remark box alone, as both stand in one row on the
        // page.
        ImText3[size_t(i)] = new QPlainTextEdit(this);
        ImText3[size_t(i)]->setObjectName(QStringLiteral("ImText3_%1").arg(i));
        Cp932Entry_Guard(ImText3[size_t(i)]);
        ImText3[size_t(i)]->setPlaceholderText(i % 2 == 0 ? kKindNames[i / 2] : QString());
        ImText3[size_t(i)]->setMaximumHeight(80);
    }
    companyText = new QPlainTextEdit(this);
    // The multi-line box bears the name of the element whose place it takes. The hidden imText1[0]
    // has the same name, so use the member and not a search by object name. The same holds for
    // runningTestText and imText2[8].
    companyText->setObjectName(QStringLiteral("imText1_0"));
    Cp932Entry_Guard(companyText);
    companyText->setMaximumHeight(90);
    // The company, remark and request lines print a line an item on the record books and the instruction
    // sheet: each box takes the lines and the characters a line those items hold, and says what it cut.
    BoxEntry_TakeLines(companyText, print::Box::BookCompany);
    // Even boxes get the remark limits and odd ones the request limits, the same parity as in the
    // loop that made them.
    for (int i = 0; i < 10; ++i)
        BoxEntry_TakeLines(ImText3[size_t(i)],
                           i % 2 == 0 ? print::Box::BookRemarkLines : print::Box::BookRequestLines);
    runningTestText = new QPlainTextEdit(this);
    runningTestText->setObjectName(QStringLiteral("imText2_8"));
    Cp932Entry_Guard(runningTestText);
    runningTestText->setPlaceholderText(QStringLiteral("スピードメーター"));
    runningTestText->setMaximumHeight(140);
    // From the 8th line on the text is shown smaller; an Enter past the 7th line warns (the line is taken).
    PlainEntry_AfterEdit(this, runningTestText, [this] {
        // The size is worked out from the whole text after each edit and not stepped up or down,
        // so it follows deleted lines as well as added ones. The font is copied first, which keeps
        // its family and style.
        QFont f = runningTestText->font();
        f.setPointSize(RunningTest_FontSize(runningTestText->toPlainText()));
        runningTestText->setFont(f);
    });
    // The form's event filter also receives the events of the tab bar, installed at the end of
    // this method, so it has to tell the watched objects apart.
    runningTestText->installEventFilter(this);
    // On the page this box is followed by the label を印字, so prompt and label read as one sentence.
    // imText1[9] has no caption of its own at all: its prompt, visible while the box is empty, is
    // the only thing that says what it holds.
    imText1[8]->setPlaceholderText(QStringLiteral("タイヤ/パッドの新品は"));
    imText1[9]->setPlaceholderText(QStringLiteral("H測定不可車両時の定型文"));
    // Prompts for imText1[4] to imText1[7], the four word boxes that buildResults puts side by
    // side. Their order must follow the print boxes given above for the same elements.
    const char16_t* prompts[4] = {u"前部霧灯", u"排気騒音など", u"ディーゼル排煙", u"タイヤロック"};
    for (int i = 0; i < 4; ++i)
        imText1[size_t(4 + i)]->setPlaceholderText(QString::fromUtf16(prompts[i]));

    addTab(QStringLiteral("基本 ①"));
    addTab(QStringLiteral("基本 ②"));
    addTab(QStringLiteral("基本 ③"));
    addTab(QStringLiteral("基本 ④"));
    addTab(QStringLiteral("基本 ⑤"));
    // The number is the tab's position in the order added above. Each builder passes the same
    // number to addTopFrame for its outer frames, 0 in buildBasic1 up to 4 in buildParts, so
    // moving a page to another tab means changing both places.
    placeScrolled(0, buildBasic1());
    placeScrolled(1, buildOffsets());
    placeScrolled(2, buildResults());
    placeScrolled(3, buildRemarks());
    placeScrolled(4, buildParts());
    // Stands outside the tabs but has to be built before the signals are connected, because it
    // creates the four CSComboBox0 that connectRules reaches for.
    buildServicePanel();
    // Boxes of the arrays whose place a multi-line box takes, or that no setting uses.
    for (QWidget* unused : {static_cast<QWidget*>(imText1[0]), static_cast<QWidget*>(imText1[1]),
                            static_cast<QWidget*>(imText1[3]), static_cast<QWidget*>(imText2[8])})
        unused->hide();
    SSTab1->setMinimumSize(980, 520);
    SSTab1->tabBar()->installEventFilter(this);
    // The values first: a rule connected to the same change reads the snapshot with the value in it.
    followValues();
    // Qt calls the slots of one signal in the order in which they were connected; this is what
    // makes the order of these two calls matter.
    connectRules();
}

// Sends each change to the handler of its array together with the element's index. The index is
// captured by value, since the loop variable is gone when the signal arrives. Hidden elements are
// connected too, so a value set from code can still run their rule.
void PrtIniForm1::connectRules()
{
    for (int i = 0; i < 43; ++i)
        connect(LvChoice1[size_t(i)], &LvChoice::Change, this, [this, i] { LvChoice1_Change(i); });
    for (int i = 0; i < 39; ++i)
        connect(LvChoice3[size_t(i)], &LvChoice::Change, this, [this, i] { LvChoice3_Change(i); });
    for (int i = 0; i < 12; ++i)
        connect(CSComboBox1[size_t(i)], &CSComboBox::Change, this, [this, i] { CSComboBox1_Change(i); });
    for (int i = 0; i < 4; ++i)
        connect(CSComboBox0[size_t(i)], &CSComboBox::Change, this, [this, i] { CSComboBox0_Change(i); });
}

// Builds the first tab: company text, name, term and timing combos, and the dates on top, with a
// nested tab widget of four pages below them. Apart from the option pairs, the settings placed
// here were made in build(), and the numbers in the lists are their indexes in the choice arrays.
QWidget* PrtIniForm1::buildBasic1()
{
    auto* frame = new QGroupBox(QStringLiteral("【 指定整備記録簿と作業指示書 】"), this);
    frame->setObjectName(QStringLiteral("SSFrame1_0"));
    addTopFrame(0, frame);
    auto* v = new QVBoxLayout(frame);
    auto* company = new QGroupBox(QStringLiteral("事業者の名称、事業場の所在地、指定(認証)番号"), frame);
    // The notes beside the text and the date settings in two rows: the page holds every setting in a
    // 1024×768 window.
    auto* cv = new QHBoxLayout(company);
    cv->addWidget(companyText, 1);
    auto* crow = new QVBoxLayout;
    crow->addWidget(new QLabel(QStringLiteral("※５行まで有効"), company));
    crow->addWidget(LvChoice1[23]);
    crow->addStretch(1);
    cv->addLayout(crow);
    v->addWidget(company);
    auto* row = new QHBoxLayout;
    // A titled box with its items one below the other. It is used for the combos above the nested
    // tabs and again for the mode combos inside them.
    const auto group = [frame](const QString& caption, std::initializer_list<QWidget*> items) {
        auto* g = new QGroupBox(caption, frame);
        auto* l = new QVBoxLayout(g);
        for (QWidget* w : items)
            l->addWidget(w);
        return g;
    };
    row->addWidget(group(QStringLiteral("氏名･住所"), {CSComboBox1[0], CSComboBox1[1]}));
    row->addWidget(group(QStringLiteral("検査証有効期間"), {CSComboBox1[2], CSComboBox1[3], LvChoice1[28]}));
    // The rows of this combo depend on whether a handheld terminal is in use; fillLists replaces
    // them when there is none.
    auto* f4 = group(QStringLiteral("距離の印字タイミング"), {CSComboBox1[10]});
    auto* f5 = group(QStringLiteral("タイヤ溝の印字タイミング"), {CSComboBox1[11]});
    f5->setObjectName(QStringLiteral("SSFrame1_5"));
    row->addWidget(f4);
    row->addWidget(f5);
    v->addLayout(row);
    auto* dates = new QGroupBox(QStringLiteral("日付"), frame);
    auto* dg = new QGridLayout(dates);
    dg->addWidget(LvChoice3[21], 0, 0);
    // First the index in LvChoice1, then the one in LvChoice3, which runs the other way. The
    // handwritten mark for the inspection date is LvChoice1[0] and its default-to-processing-date
    // mark is LvChoice3[14]. They share a column, and since the three lower captions are
    // identical, a swapped number here would not be visible on the screen.
    const int pairs[3][2] = {{0, 14}, {1, 13}, {2, 12}};
    for (int c = 0; c < 3; ++c) {
        dg->addWidget(LvChoice1[size_t(pairs[c][0])], 0, c + 1);
        dg->addWidget(LvChoice3[size_t(pairs[c][1])], 1, c + 1);
    }
    v->addWidget(dates);
    SSTab2 = new QTabWidget(frame);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    v->addWidget(SSTab2);
    const auto page = [this](const QString& caption) {
        auto* p = new QWidget(SSTab2);
        auto* l = new QVBoxLayout(p);
        SSTab2->addTab(p, caption);
        return l;
    };
    // Puts a choice and the text it prints in one row. The margins are zero so that the row lines
    // up with the plain choices above and below it, and the closing stretch keeps both at the
    // left.
    const auto withText = [this](LvChoice* c, QWidget* text) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(c);
        h->addWidget(text);
        h->addStretch(1);
        return w;
    };
    QVBoxLayout* marks = page(QStringLiteral("目視項目"));
    for (int i : {7, 8, 39, 42, 13, 5})
        marks->addWidget(LvChoice1[size_t(i)]);
    // Element 4 is the general mode and 5 to 9 are the kinds. Caption i belongs to CSComboBox1[4 +
    // i], so オートバイ is element 8 and トレーラー element 9.
    auto* modes = new QHBoxLayout;
    const char16_t* modeCaptions[6] = {u"印字モード", u"自家用乗用", u"自家用貨物",
                                       u"事業用",     u"オートバイ", u"トレーラー"};
    for (int i = 0; i < 6; ++i) {
        auto* g = group(QString::fromUtf16(modeCaptions[i]), {CSComboBox1[size_t(4 + i)]});
        modes->addWidget(g);
    }
    marks->addLayout(modes);
    marks->addStretch(1);
    QVBoxLayout* other1 = page(QStringLiteral("その他①"));
    // One list for two arrays, in the order of the page: a number from 100 on means LvChoice3 with
    // 100 taken off, a smaller one LvChoice1. So 20 is LvChoice1[20] and 119 is LvChoice3[19].
    // This works because LvChoice1 ends at 42.
    for (int i : {20, 119, 19, 18, 129, 130, 22, 3, 4, 29})
        other1->addWidget(i >= 100 ? LvChoice3[size_t(i - 100)] : LvChoice1[size_t(i)]);
    other1->addWidget(withText(LvChoice3[15], imText2[1]));
    other1->addWidget(withText(LvChoice3[22], imText2[4]));
    other1->addWidget(withText(LvChoice3[16], imText2[2]));
    auto* tyre = new QHBoxLayout;
    tyre->addWidget(imText1[8]);
    tyre->addWidget(new QLabel(QStringLiteral("を印字"), this));
    tyre->addStretch(1);
    other1->addLayout(tyre);
    for (int i : {17, 8, 9, 27, 20})
        other1->addWidget(LvChoice3[size_t(i)]);
    other1->addWidget(withText(LvChoice1[10], imText1[2]));
    other1->addWidget(withText(LvChoice3[38], imText2[13]));
    QVBoxLayout* other2 = page(QStringLiteral("その他②"));
    other2->addWidget(LvChoice1[17]);
    other2->addWidget(LvChoice1[21]);
    other2->addWidget(LvChoice3[18]);
    other2->addWidget(LvChoice3[35]);
    other2->addWidget(withText(LvChoice3[34], imText2[11]));
    for (int i : {11, 12, 27, 14, 15, 26})
        other2->addWidget(LvChoice1[size_t(i)]);
    other2->addWidget(optionPair(this, QStringLiteral("SSPanel1_0"), QStringLiteral("整備日は印字"),
                                 SSOption2, QStringLiteral("SSOption2"), 0, QStringLiteral("赤"),
                                 QStringLiteral("黒")));
    for (int i : {16, 9, 24, 25, 31})
        other2->addWidget(LvChoice1[size_t(i)]);
    // The three choices share the label at the end of the row and form one sentence with it, which
    // is why they stay in a single line. The row is a nested layout and counts as one item when
    // the page is split.
    auto* oneLine = new QHBoxLayout;
    for (int i : {35, 36, 37})
        oneLine->addWidget(LvChoice1[size_t(i)]);
    oneLineLabel = new QLabel(QStringLiteral("は分割せずに1行で印字"), this);
    oneLineLabel->setObjectName(QStringLiteral("Label1_1"));
    oneLine->addWidget(oneLineLabel);
    oneLine->addStretch(1);
    other2->addLayout(oneLine);
    other2->addWidget(withText(LvChoice1[34], imText2[12]));
    other2->addWidget(
        withText(LvChoice1[40], optionPair(this, QStringLiteral("SSPanel1_2"), QString(), SSOption2,
                                           QStringLiteral("SSOption2"), 4, QStringLiteral("アルファベット"),
                                           QStringLiteral("漢字"))));
    // その他① and その他② in two columns each, so that the page holds them in a 1024×768 window.
    twoColumns(other1, 11);
    // The count refers to the items added above, where a row or an option pair is one item. This
    // page has 20, so 10 go to each side and the right column starts with LvChoice1[26]; その他① has
    // 21, split 11 and 10. A line added higher up pushes the last one on the left over to the
    // right. The split has to follow the last addWidget, as later lines would land below both
    // columns.
    twoColumns(other2, 10);
    QVBoxLayout* other3 = page(QStringLiteral("その他③"));
    for (int i : {41, 30, 38, 32})
        other3->addWidget(LvChoice1[size_t(i)]);
    // Kept and written, never shown.
    for (int i : {33, 32}) {
        // These choices and their texts are in no layout, so hiding them is what keeps them off
        // the form. Choice 33 goes with imText2[10] and choice 32 with imText2[9].
        LvChoice3[size_t(i)]->hide();
        imText2[size_t(i == 33 ? 10 : 9)]->hide();
    }
    other3->addStretch(1);
    return frame;
}

// One row for each vehicle kind k, record book on the left and instruction sheet on the right. The
// indexes are computed: a kind takes 9 frames, 10 offset boxes and 4 ratio boxes. For k = 2 these
// are SSFrame2 18 to 26, offset2 20 to 29 and scale2 8 to 11. A further position box in a kind
// would change all three strides and the object names made from them.
QWidget* PrtIniForm1::buildOffsets()
{
    auto* content = new QWidget(this);
    auto* v = new QVBoxLayout(content);
    QGroupBox* items =
        optionPair(content, QStringLiteral("SSPanel1_1"), QStringLiteral(" 指示項目"), SSOption1,
                   QStringLiteral("SSOption1"), 0, QStringLiteral("1行3列"), QStringLiteral("1行2列"));
    SSCommand2 = new QPushButton(QStringLiteral("プレビューの設定へ切替"), content);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    // SSCommand5 on the last tab runs the same switch; that button starts hidden, while this one
    // is visible from the start.
    connect(SSCommand2, &QPushButton::clicked, this, [this] { PreviewSwitch(); });
    auto* top = new QHBoxLayout;
    top->addWidget(items);
    top->addWidget(SSCommand2);
    v->addLayout(top);
    const char16_t* parts[4] = {u"位置(入検)", u"位置(完検)", u"位置(部品)", u"位置(分解簿)"};
    for (int k = 0; k < 5; ++k) {
        auto* row = new QHBoxLayout;
        auto* book =
            new QGroupBox(QStringLiteral("【 ") + kKindNames[k] + QStringLiteral("の記録簿 】"), content);
        auto* bh = new QHBoxLayout(book);
        SSFrame2[size_t(9 * k)] = book;
        for (int p = 0; p < 4; ++p) {
            auto* f = new QGroupBox(QString::fromUtf16(parts[p]), book);
            auto* fl = new QVBoxLayout(f);
            SSFrame2[size_t(9 * k + 1 + p)] = f;
            for (int d = 0; d < 2; ++d) {
                // Four positions with two directions each fill places 0 to 7 of the kind's ten.
                // For k = 1 the last position (p = 3) gets 16 for vertical and 17 for horizontal,
                // so even numbers are vertical and odd ones horizontal.
                const int j = 10 * k + 2 * p + d;
                offset2[size_t(j)] = new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, f);
                offset2[size_t(j)]->setObjectName(QStringLiteral("imNumber2_%1").arg(j));
                fl->addWidget(offset2[size_t(j)]);
            }
            bh->addWidget(f);
        }
        auto* sc = new QGroupBox(QStringLiteral("伸縮率"), book);
        auto* sl = new QFormLayout(sc);
        SSFrame2[size_t(9 * k + 5)] = sc;
        for (int d = 0; d < 2; ++d) {
            // The names go on after the 50 offset boxes: scale2[n] is called imNumber2_(50 + n).
            // For k = 2 the book has scale2[8] and [9], named 58 and 59, and the sheet has [10]
            // and [11], named 60 and 61.
            scale2[size_t(4 * k + d)] = scaleBox(sc, QStringLiteral("imNumber2_%1").arg(50 + 4 * k + d));
            sl->addRow(d == 0 ? QStringLiteral("縦") : QStringLiteral("横"), scale2[size_t(4 * k + d)]);
        }
        bh->addWidget(sc);
        row->addWidget(book);
        auto* sheet =
            new QGroupBox(QStringLiteral("【 ") + kKindNames[k] + QStringLiteral("の指示書 】"), content);
        auto* shh = new QHBoxLayout(sheet);
        SSFrame2[size_t(9 * k + 6)] = sheet;
        auto* pos = new QGroupBox(QStringLiteral("位置"), sheet);
        auto* pl = new QVBoxLayout(pos);
        SSFrame2[size_t(9 * k + 7)] = pos;
        for (int d = 0; d < 2; ++d) {
            // The sheet's single position takes the last two places of the kind's ten, for k = 1
            // numbers 18 and 19, directly after the eight of the book.
            const int j = 10 * k + 8 + d;
            offset2[size_t(j)] = new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, pos);
            offset2[size_t(j)]->setObjectName(QStringLiteral("imNumber2_%1").arg(j));
            pl->addWidget(offset2[size_t(j)]);
        }
        auto* ssc = new QGroupBox(QStringLiteral("伸縮率"), sheet);
        auto* ssl = new QFormLayout(ssc);
        SSFrame2[size_t(9 * k + 8)] = ssc;
        for (int d = 0; d < 2; ++d) {
            scale2[size_t(4 * k + 2 + d)] = scaleBox(ssc, QStringLiteral("imNumber2_%1").arg(52 + 4 * k + d));
            ssl->addRow(d == 0 ? QStringLiteral("縦") : QStringLiteral("横"), scale2[size_t(4 * k + 2 + d)]);
        }
        shh->addWidget(pos);
        shh->addWidget(ssc);
        row->addWidget(sheet);
        v->addLayout(row);
        addTopFrame(1, book);
        addTopFrame(1, sheet);
    }
    // Runs after all kinds are built, so that every frame has its final index. frame2Captions_
    // keeps the titles as they were built; a title changed later can be put back from it.
    for (int i = 0; i < 45; ++i)
        if (SSFrame2[size_t(i)]) {
            SSFrame2[size_t(i)]->setObjectName(QStringLiteral("SSFrame2_%1").arg(i));
            frame2Captions_[size_t(i)] = SSFrame2[size_t(i)]->title();
        }
    return content;
}

// Builds the inspection-result tab as a series of rows, with two titled boxes for the running test
// and the words at the bottom. A text box stands in the row of the choice or label that it belongs
// to.
QWidget* PrtIniForm1::buildResults()
{
    auto* frame = new QGroupBox(QStringLiteral("指定整備記録簿の検査結果欄"), this);
    frame->setObjectName(QStringLiteral("SSFrame3_0"));
    frame->setToolTip(QStringLiteral("適合証への印字が必要な場合は必ずマークして下さい！"));
    addTopFrame(2, frame);
    auto* v = new QVBoxLayout(frame);
    // Adds one row to the page, items from the left and the free space after them. It takes
    // widgets only, so labels and gaps have to be passed as widgets too.
    const auto line = [this, v](std::initializer_list<QWidget*> items) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : items)
            h->addWidget(w);
        h->addStretch(1);
        v->addLayout(h);
    };
    line({LvChoice3[3]});
    line({LvChoice1[6], LvChoice1[33]});
    line({LvChoice3[28]});
    line({LvChoice3[7], LvChoice3[31]});
    line({LvChoice3[5]});
    line({LvChoice3[6]});
    line({LvChoice3[11], imText2[0]});
    line({LvChoice3[10]});
    line({LvChoice3[24], imText2[5]});
    line({LvChoice3[25], imText2[6]});
    line({LvChoice3[26]});
    line({LvChoice3[23]});
    line({LvChoice3[36]});
    // The short settings two to a line, so that the page holds them all in a 1024×768 window.
    line({new QLabel(QStringLiteral("光度値オーバースケール時は"), this), imText2[7],
          new QLabel(QStringLiteral("を印字"), this), imText1[9]});
    line({new QLabel(QStringLiteral("ブレーキローラー湿潤時は"), this), imText2[3],
          new QLabel(QStringLiteral("を印字"), this)});
    // An empty widget of fixed width serves as the gap between the CO half and the HC half of the
    // next row.
    auto* apart = new QWidget(this);
    apart->setFixedWidth(24);
    line({new QLabel(QStringLiteral("CO測定値が0の場合"), this), CSComboBox3[0],
          new QLabel(QStringLiteral("と印字"), this), apart,
          new QLabel(QStringLiteral("HC測定値が0の場合"), this), CSComboBox3[1],
          new QLabel(QStringLiteral("と印字"), this)});
    // Here the first button of the pair is black and the second red; in the maintenance-date pair
    // of the same array, SSOption2_0 is red and SSOption2_1 black. The meaning of an index must be
    // read from its own pair.
    QGroupBox* colour =
        optionPair(this, QStringLiteral("SSPanel1_3"), QStringLiteral("検査員氏名を"), SSOption2,
                   QStringLiteral("SSOption2"), 2, QStringLiteral("黒"), QStringLiteral("赤"));
    // Goes into the row that optionPair set up inside the box, behind the two buttons, so that
    // title, choice and label read as one sentence.
    colour->layout()->addWidget(new QLabel(QStringLiteral("で印字"), colour));
    line({LvChoice3[37], colour});
    auto* run = new QGroupBox(QStringLiteral("走行テスト方法"), this);
    (new QVBoxLayout(run))->addWidget(runningTestText);
    v->addWidget(run);
    auto* words = new QGroupBox(QStringLiteral("聴感・視認項目の文字"), this);
    auto* wh = new QHBoxLayout(words);
    for (int i = 4; i <= 7; ++i)
        wh->addWidget(imText1[size_t(i)]);
    v->addWidget(words);
    return frame;
}

// A grid of remarks on the left and requests on the right. The red-print choice sits in row 0 over
// the right column, because it concerns the requests alone.
QWidget* PrtIniForm1::buildRemarks()
{
    SSFrame4 = new QGroupBox(QStringLiteral("記録簿･指示書の備考欄(左)と依頼事項欄(右)"), this);
    SSFrame4->setObjectName(QStringLiteral("SSFrame4_0"));
    SSFrame4->setToolTip(QStringLiteral("ヴァントレル様式の記録簿を使用する場合に限り設定･印字できます｡"));
    addTopFrame(3, SSFrame4);
    auto* g = new QGridLayout(SSFrame4);
    g->addWidget(LvChoice4, 0, 1);
    // Row 0 is taken, so the kinds fill rows 1 to 5. Element 7 lands in row 4, column 1: the
    // request for トレーラー. The note then spans both columns in row 6.
    for (int i = 0; i < 10; ++i)
        g->addWidget(ImText3[size_t(i)], 1 + i / 2, i % 2);
    remarksNote = new QLabel(SSFrame4);
    remarksNote->setObjectName(QStringLiteral("RemarksNote"));
    remarksNote->setWordWrap(true);
    Ctl_KeepRoomWhenHidden({remarksNote});
    g->addWidget(remarksNote, 6, 0, 1, 2);
    return SSFrame4;
}

// Builds three boxes one below the other: the parts slip, the vehicle chart and the Midori record
// book. The first two share the array ImNumber3, the third has offset5 and scale5.
QWidget* PrtIniForm1::buildParts()
{
    auto* content = new QWidget(this);
    auto* v = new QVBoxLayout(content);
    // Fills two neighbouring elements of the given array, vertical at `first` and horizontal after
    // it. The array is passed by reference because the new boxes are stored in it. The callers use
    // 0 and 2, which fills the four places without overlap.
    const auto offsets = [this](QGroupBox* f, std::array<OffsetAdjuster*, 4>& boxes, int first,
                                const QString& name) {
        auto* l = new QVBoxLayout(f);
        for (int d = 0; d < 2; ++d) {
            boxes[size_t(first + d)] = new OffsetAdjuster(d == 0 ? Qt::Vertical : Qt::Horizontal, f);
            boxes[size_t(first + d)]->setObjectName(name.arg(first + d));
            l->addWidget(boxes[size_t(first + d)]);
        }
    };
    auto* parts = new QGroupBox(QStringLiteral("【 交換部品票 】"), content);
    parts->setObjectName(QStringLiteral("SSFrame5_0"));
    SSFrame5_0 = parts;
    auto* pv = new QVBoxLayout(parts);
    pv->addWidget(LvChoice3[0]);
    pv->addWidget(LvChoice3[4]);
    auto* pf = new QGroupBox(QStringLiteral("【 印字位置微調整 】"), parts);
    pf->setObjectName(QStringLiteral("SSFrame5_1"));
    offsets(pf, ImNumber3, 0, QStringLiteral("ImNumber3_%1"));
    pv->addWidget(pf);
    v->addWidget(parts);
    auto* chart = new QGroupBox(QStringLiteral("【 カルテ（車歴管理票） 】"), content);
    chart->setObjectName(QStringLiteral("SSFrame5_2"));
    auto* chv = new QVBoxLayout(chart);
    chv->addWidget(LvChoice3[1]);
    chv->addWidget(LvChoice3[2]);
    // Hidden after it was added to the layout. A box layout leaves out a hidden widget, so no gap
    // remains, yet the choice still exists and keeps its index.
    LvChoice3[2]->hide();
    auto* cf = new QGroupBox(QStringLiteral("【 印字位置微調整 】"), chart);
    offsets(cf, ImNumber3, 2, QStringLiteral("ImNumber3_%1"));
    chv->addWidget(cf);
    v->addWidget(chart);
    auto* firm = new QGroupBox(QStringLiteral("【 乗用の記録簿(ミドリ自工) 】"), content);
    firm->setObjectName(QStringLiteral("SSFrame5_4"));
    auto* fh = new QHBoxLayout(firm);
    auto* in = new QGroupBox(QStringLiteral("位置(入検)"), firm);
    auto* done = new QGroupBox(QStringLiteral("位置(完検)"), firm);
    offsets(in, offset5, 0, QStringLiteral("ImNumber5_%1"));
    offsets(done, offset5, 2, QStringLiteral("ImNumber5_%1"));
    auto* sc = new QGroupBox(QStringLiteral("伸縮率"), firm);
    auto* sl = new QFormLayout(sc);
    for (int d = 0; d < 2; ++d) {
        // Continues the names after the four offset boxes of this record book: scale5[0] is
        // ImNumber5_4 and scale5[1] is ImNumber5_5.
        scale5[size_t(d)] = scaleBox(sc, QStringLiteral("ImNumber5_%1").arg(4 + d));
        sl->addRow(d == 0 ? QStringLiteral("縦") : QStringLiteral("横"), scale5[size_t(d)]);
    }
    fh->addWidget(in);
    fh->addWidget(done);
    fh->addWidget(sc);
    SSCommand5 = new QPushButton(QStringLiteral("プレビューの設定へ切替"), firm);
    SSCommand5->setObjectName(QStringLiteral("SSCommand5"));
    SSCommand5->hide();
    connect(SSCommand5, &QPushButton::clicked, this, [this] { PreviewSwitch(); });
    fh->addWidget(SSCommand5);
    v->addWidget(firm);
    v->addStretch(1);
    addTopFrame(4, parts);
    addTopFrame(4, chart);
    return content;
}

// Builds the panel for choosing the record-book kind, which lies in the form's body and not on a
// tab. Its four combos get their rows here, as these do not depend on the context that fillLists
// reads.
void PrtIniForm1::buildServicePanel()
{
    // One title serves as the heading of all four combos, with spaces setting each part over its
    // box. A change in the order or width of the combos has to be matched here.
    SSFrame0 = new QGroupBox(QStringLiteral("       指定整備記録簿                法定点検記録簿             "
                                            " その他点検記録簿            ミドリ自工記録簿"),
                             this);
    SSFrame0->setObjectName(QStringLiteral("SSFrame0"));
    auto* h = new QHBoxLayout(SSFrame0);
    for (int i = 0; i < 4; ++i) {
        CSComboBox0[size_t(i)] = codeCombo(SSFrame0, QStringLiteral("CSComboBox0"), i);
        h->addWidget(CSComboBox0[size_t(i)]);
    }
    CSComboBox0[0]->addEntries(editionRows());
    // Code 99 stands for using the designated record book and is not an edition number; the other
    // codes are the edition numbers shown in the captions.
    CSComboBox0[1]->addEntries(
        rows({u"99;指定整備記録簿を使用", u"7;法定点検記録簿 様式7", u"15;法定点検記録簿 様式15"}));
    CSComboBox0[2]->addEntries(rows({u"99;指定整備記録簿を使用"}));
    for (int i = 0; i <= 4; ++i)
        CSComboBox0[3]->addEntry(QString::number(i) + QStringLiteral(";ミドリ自工記録簿 様式") +
                                 QString::number(i));
    const char16_t* captions[2] = {u"決定", u"戻る"};
    for (int i = 0; i < 2; ++i) {
        SSCommand0[size_t(i)] =
            commandButton(SSFrame0, QStringLiteral("SSCommand0"), i, QString::fromUtf16(captions[i]));
        // Uses focus_ and, further down, body, so both must exist before build() is called.
        focus_->watch(SSCommand0[size_t(i)]);
        h->addWidget(SSCommand0[size_t(i)]);
        connect(SSCommand0[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand0_Click(i); });
    }
    // Starts hidden; showing it is left to other methods of the form.
    SSFrame0->hide();
    body->addWidget(SSFrame0);
}

// Kept apart from build() because the rows of one combo depend on ctx_, which must hold its values
// before this runs.
void PrtIniForm1::fillLists()
{
    for (int i = 0; i < 12; ++i)
        CSComboBox1[size_t(i)]->addEntries(combo1Rows(i));
    if (ctx_.HhcType == 0) {
        // Without a handheld terminal the distance is written by hand.
        CSComboBox1[10]->clear();
        // The loop above has already given this combo its usual rows, hence the clear. Code 1
        // changes its meaning: with a terminal it prints together with the visual check on
        // receipt, without one it means written by hand.
        CSComboBox1[10]->addEntries(rows({u"0;同一性欄と同時印字", u"1;手書き記入"}));
    }
    // The same code prints different text in the two combos: code 0 is 0.00 for CO but 0 for HC,
    // while code 1 is 0.0 for both.
    CSComboBox3[0]->addEntries(rows({u"0;0.00", u"1;0.0"}));
    CSComboBox3[1]->addEntries(rows({u"0;0", u"1;0.0"}));
}

} // namespace lm::setup
