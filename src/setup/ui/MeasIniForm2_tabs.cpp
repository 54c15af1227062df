// The controls of 計測基準値, tab by tab, in the order the rows stand on the form.
#include "setup/ui/MeasIniForm2.h"

#include "base/files.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "settings/paths.h"
#include "setup/noise_years.h"
#include "setup/ui/HeadlightPicture.h"
#include "setup/ui/setup_widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace lm::setup
{

namespace
{

// Both title notes end with this text: each tab puts its own first sentence, closed by a line
// break, in front of it.
const QString kTitleNote2 =
    QStringLiteral("新しい排気ガス規制名は装備入力の排気ガス規制リストとして使えます｡\n"
                   "なお変更中にタブを切り換える（他の項目を選択）と変更内容は無効となります。\n"
                   "変更したら必ず「登録」ボタンをクリックしてください。");

// Plain text and markup both work here, because QLabel detects rich text by itself: the two
// headings passed with <u> come out underlined. The parent owns the label.
QLabel* label(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// The image is read from the bitmap folder of the settings while the form is being built. If it
// cannot be loaded, QPixmap stays null and the label is simply blank; nothing is reported.
QLabel* picture(QWidget* parent, const QString& name, const QString& file)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QPixmap(Picture_Path(settings::paths().BmpDir, file)));
    return l;
}

// The header of a criteria grid: 保安基準値 and 社内基準値 over the columns given.
void heads(QGridLayout* g, QWidget* parent, int statutoryColumn, int ownColumn, int span = 1)
{
    // Row 0 of the grid is taken by these captions, so a caller starts its own rows at 1. With
    // span 2, as the headlight frames use it, each caption is centred over a number field and the
    // direction pair beside it.
    g->addWidget(label(parent, QStringLiteral("保安基準値")), 0, statutoryColumn, 1, span, Qt::AlignCenter);
    g->addWidget(label(parent, QStringLiteral("社内基準値")), 0, ownColumn, 1, span, Qt::AlignCenter);
}

// Word wrap lets the long note break over several lines instead of forcing the page to the width
// of its longest sentence.
QLabel* notePanel(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Panel);
    return l;
}

} // namespace

// Creates one criteria field and files it under its array and index, so that the rest of the form
// can find it by number instead of by its place on a tab. The index must lie inside the chosen
// array, since nothing checks it, and each pair of array and index should be used once: a second
// call would replace the stored pointer while the first widget stayed on the page.
ImNumber* MeasIniForm2::makeField(QWidget* parent, Field array, int index)
{
    // The table is read with the enumerator's numeric value, so its entries must stand in the
    // order of the enumerators. A new Field value needs an entry here and a case in the switch
    // below.
    const char* names[] = {"ImNumber1", "imNumber2", "ImNumber3", "ImNumber6", "ImNumber7"};
    ImNumber* n = numberField(parent, QString::fromLatin1(names[int(array)]), index);
    switch (array) {
    case Field::N1:
        ImNumber1[size_t(index)] = n;
        break;
    case Field::N2:
        imNumber2[size_t(index)] = n;
        break;
    case Field::N3:
        ImNumber3[size_t(index)] = n;
        break;
    case Field::N6:
        ImNumber6[size_t(index)] = n;
        break;
    case Field::N7:
        ImNumber7[size_t(index)] = n;
        break;
    }
    // The form sees the field's events before the field does, through eventFilter.
    n->installEventFilter(this);
    // The array and index are captured by value because the connection outlives this call; with
    // them one handler can serve the fields of every array.
    connect(n, &ImNumber::LostFocus, this, [this, array, index] { Field_LostFocus(array, index); });
    return n;
}

// Builds the two direction buttons of one value and files them at first and first + 1. With first
// = 10 the even caption goes to SSOption3_10 and the odd one to SSOption3_11, so the parity of the
// index tells the direction.
QWidget* MeasIniForm2::optionPair(QWidget* parent, int first, const QString& even, const QString& odd)
{
    // The box is more than decoration: radio buttons exclude one another among the children of one
    // parent. Placed directly on the frame, the pairs of all rows would form a single group and
    // only one button in the frame could be on.
    auto* box = new QGroupBox(parent);
    box->setFlat(true);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(2, 0, 2, 0);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? even : odd, box);
        o->setObjectName(QStringLiteral("SSOption3_%1").arg(first + i));
        o->installEventFilter(this);
        SSOption3[size_t(first + i)] = o;
        h->addWidget(o);
    }
    return box;
}

// The page is made without a parent, as in the other tab builders; it gets its owner when build()
// adds it to SSTab1. The criteria grid stands on the left and takes the spare width, the unit
// choice and the note stand on the right.
QWidget* MeasIniForm2::buildBrakeTab()
{
    auto* page = new QWidget;
    auto* v = new QHBoxLayout(page);
    auto* f = new QGroupBox(page);
    f->setObjectName(QStringLiteral("SSFrame1_0"));
    tabFrames_[0] = f;
    auto* g = new QGridLayout(f);
    // Column 0 holds the caption, 1 the prefix, 2 and 3 the two values and 4 the unit.
    heads(g, f, 2, 3);
    struct Row {
        const char16_t* caption;
        int statutory, own, group; // group: unit caption Label1(13), (14), (20), (24); -1 fixed
        const char16_t* prefix;
    };
    // The rows follow the form, not the field numbers: fields 1 and 11 come after 2 to 5. In this
    // table the in-house field is always the statutory one plus 10, as in 24 and 34. Together with
    // the speed rows of the next tab this leaves entries 27 to 33 of ImNumber1 null, so a loop
    // over the whole array has to allow for that.
    const Row rows[] = {{u"サイドスリップ (IN/OUT)", 0, 10, -1, u""},
                        {u"主制動力前輪軸和", 2, 12, 0, u"軸重の"},
                        {u"主制動力後輪軸和", 3, 13, 0, u"軸重の"},
                        {u"主制動力前輪差", 4, 14, 1, u""},
                        {u"主制動力後輪差", 5, 15, 1, u""},
                        {u"主制動力総和 (乾燥)", 1, 11, 2, u"車両重量の"},
                        {u"主制動力総和 (湿潤)", 24, 34, 2, u"車両重量の"},
                        {u"駐車制動力総和", 6, 16, 2, u"車両重量の"},
                        {u"分離制動力総和", 7, 17, 2, u"車両重量の"},
                        {u"牽引制動力軸和 (乾燥)", 25, 35, 3, u"軸重の"},
                        {u"牽引制動力軸和 (湿潤)", 26, 36, 3, u"軸重の"}};
    int r = 1;
    for (const Row& row : rows) {
        g->addWidget(label(f, QString::fromUtf16(row.caption)), r, 0);
        g->addWidget(label(f, QString::fromUtf16(row.prefix)), r, 1);
        g->addWidget(makeField(f, Field::N1, row.statutory), r, 2);
        g->addWidget(makeField(f, Field::N1, row.own), r, 3);
        // Only the sideslip row has a fixed unit. The other labels start empty and are collected
        // by group, because their text depends on the unit chosen in LvChoice1 and a whole group
        // can then be rewritten at once.
        QLabel* unit = label(f, row.group < 0 ? QStringLiteral("m/km 以下") : QString());
        if (row.group >= 0)
            unitLabels_[row.group] << unit;
        g->addWidget(unit, r, 4);
        ++r;
    }
    v->addWidget(f, 1);
    auto* side = new QVBoxLayout;
    auto* unitFrame = new QGroupBox(QStringLiteral("設定単位"), page);
    unitFrame->setObjectName(QStringLiteral("SSFrame1_1"));
    auto* ul = new QVBoxLayout(unitFrame);
    LvChoice1 = new LvChoice(unitFrame);
    LvChoice1->setObjectName(QStringLiteral("LvChoice1"));
    // Each line of the contents gives a value, a semicolon and the caption shown for it: 0 for
    // percent, 1 for N/kg.
    LvChoice1->setContents(QStringLiteral("0;％\r\n1;N/㎏"));
    Label1_25 = label(unitFrame, QString());
    ul->addWidget(LvChoice1);
    ul->addWidget(Label1_25);
    side->addWidget(unitFrame);
    auto* note = new QWidget(page);
    note->setObjectName(QStringLiteral("SSPanel1"));
    auto* nl = new QVBoxLayout(note);
    nl->addWidget(picture(note, QStringLiteral("Picture1"), QStringLiteral("注意.gif")));
    nl->addWidget(label(note, QStringLiteral("☆☆☆ 基準値設定の注意点 ☆☆☆")));
    QLabel* text =
        label(note, QStringLiteral(
                        "社内基準値は保安基準値より厳しく設定して下さい。社内基準のデフォルト(初期)値は"
                        "保安基準値です。社内基準を設けない場合は保安基準値と等しい値を設定して下さい。"));
    text->setWordWrap(true);
    nl->addWidget(text);
    side->addWidget(note);
    side->addStretch(1);
    v->addLayout(side);
    // Changes that arrive while applying_ is set are dropped, so that the form writing the
    // snapshot onto the control is not handled as a choice by the user.
    connect(LvChoice1, &LvChoice::Change, this, [this] {
        if (!applying_)
            LvChoice1_Change();
    });
    return page;
}

// Two frames share this page: the speed limits, which belong to ImNumber1 like the brake values,
// and the HC and CO limits with their six regulation titles, which belong to imNumber2 and
// imText2.
QWidget* MeasIniForm2::buildExhaustTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* speed = new QGroupBox(QStringLiteral("スピード基準値"), page);
    tabFrames_[1] = speed;
    auto* sg = new QGridLayout(speed);
    heads(sg, speed, 2, 3);
    // Both field numbers are written out because the distance between them is not constant: 8 goes
    // with 18, but 20 goes with 22. An empty first caption means that the row continues the group
    // above it.
    const std::tuple<const char16_t*, const char16_t*, int, int, const char16_t*> speedRows[] = {
        {u"基準①", u"下限", 8, 18, u"km/h 以上"},
        {u"", u"上限", 9, 19, u"km/h 以下"},
        {u"基準②", u"下限", 20, 22, u"km/h 以上"},
        {u"", u"上限", 21, 23, u"km/h 以下"}};
    int r = 1;
    for (const auto& [group, bound, statutory, own, unit] : speedRows) {
        sg->addWidget(label(speed, QString::fromUtf16(group)), r, 0);
        sg->addWidget(label(speed, QString::fromUtf16(bound)), r, 1);
        sg->addWidget(makeField(speed, Field::N1, statutory), r, 2);
        sg->addWidget(makeField(speed, Field::N1, own), r, 3);
        sg->addWidget(label(speed, QString::fromUtf16(unit)), r, 4);
        ++r;
    }
    v->addWidget(speed);
    auto* gas = new QGroupBox(page);
    tabFrames_[2] = gas;
    auto* g = new QGridLayout(gas);
    Label2_12 = label(gas, QStringLiteral("<u>排気ガス規制名</u>"));
    Label2_12->setObjectName(QStringLiteral("Label2_12"));
    Label2_12->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so a click on the heading can only reach the form through the
    // event filter.
    Label2_12->installEventFilter(this);
    g->addWidget(Label2_12, 0, 0, 2, 1);
    g->addWidget(label(gas, QStringLiteral("HC")), 0, 1, 1, 2, Qt::AlignCenter);
    g->addWidget(label(gas, QStringLiteral("CO")), 0, 4, 1, 2, Qt::AlignCenter);
    // Columns 1 and 2 are HC with its unit in 3, columns 4 and 5 are CO with its unit in 6. The
    // two header rows push the first regulation down to grid row 2.
    for (int c : {1, 4}) {
        g->addWidget(label(gas, QStringLiteral("保安基準値")), 1, c);
        g->addWidget(label(gas, QStringLiteral("社内基準値")), 1, c + 1);
    }
    // One pass builds a whole regulation: its title and four limits. CO lies 6 above HC and
    // in-house 20 above statutory, so row 2 uses title 2 and the fields 2, 22, 8 and 28.
    for (int row = 0; row < 6; ++row) {
        auto* t = new QLineEdit(gas);
        t->setObjectName(QStringLiteral("imText2_%1").arg(row));
        Cp932Entry_Guard(t);
        imText2[size_t(row)] = t;
        g->addWidget(t, row + 2, 0);
        g->addWidget(makeField(gas, Field::N2, row), row + 2, 1);
        g->addWidget(makeField(gas, Field::N2, row + 20), row + 2, 2);
        g->addWidget(makeField(gas, Field::N2, row + 6), row + 2, 4);
        g->addWidget(makeField(gas, Field::N2, row + 26), row + 2, 5);
    }
    QLabel* ppm = label(gas, QStringLiteral("ppm 以下"));
    ppm->setObjectName(QStringLiteral("Label2_19"));
    QLabel* pct = label(gas, QStringLiteral("％ 以下"));
    pct->setObjectName(QStringLiteral("Label2_20"));
    // The units stand once, beside the first regulation, and hold for the five rows below as well.
    g->addWidget(ppm, 2, 3);
    g->addWidget(pct, 2, 6);
    auto* buttons = new QHBoxLayout;
    // These two serve the editing of the titles, 3 to register and 4 to cancel. They are hidden
    // explicitly, since otherwise they would appear together with the page. Their clicks are
    // connected in build(), which therefore has to run its button loop after this page exists.
    for (int i : {3, 4}) {
        SSCommand1[size_t(i)] = commandButton(gas, QStringLiteral("SSCommand1"), i,
                                              i == 3 ? QStringLiteral("登録") : QStringLiteral("ｷｬﾝｾﾙ"));
        SSCommand1[size_t(i)]->setVisible(false);
        buttons->addWidget(SSCommand1[size_t(i)]);
    }
    g->addLayout(buttons, 8, 0, 1, 7);
    v->addWidget(gas);
    SSPanel2[0] = notePanel(
        page, QStringLiteral("SSPanel2_0"),
        QStringLiteral("「排気ガス規制名」の文字をクリックすると各排気ガス規制名を変更する事ができます｡\n") +
            kTitleNote2);
    v->addWidget(SSPanel2[0]);
    v->addStretch(1);
    return page;
}

// Works like the exhaust tab but with three value pairs for each regulation, and it continues the
// numbering of the shared arrays: titles 6 to 11 in imText2 and the higher fields of imNumber2.
QWidget* MeasIniForm2::buildSmokeTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* f = new QGroupBox(QStringLiteral("黒煙及び粒子状物質基準値"), page);
    tabFrames_[3] = f;
    auto* g = new QGridLayout(f);
    Label3_0 = label(f, QStringLiteral("<u> 黒煙及び 粒子状物質 規制名</u>"));
    Label3_0->setObjectName(QStringLiteral("Label3_0"));
    Label3_0->setCursor(Qt::PointingHandCursor);
    Label3_0->installEventFilter(this);
    // The heading spans the three header rows, so the regulations start at grid row 3.
    g->addWidget(Label3_0, 0, 0, 3, 1);
    g->addWidget(label(f, QStringLiteral("【 黒煙汚染度 】")), 0, 1, 1, 2, Qt::AlignCenter);
    g->addWidget(label(f, QStringLiteral("【 粒子状物質 】")), 0, 3, 1, 4, Qt::AlignCenter);
    g->addWidget(label(f, QStringLiteral("ｽｸﾘｰﾆﾝｸﾞ 規制値")), 1, 3, 1, 2, Qt::AlignCenter);
    g->addWidget(label(f, QStringLiteral("閾値")), 1, 5, 1, 2, Qt::AlignCenter);
    for (int c : {1, 3, 5}) {
        g->addWidget(label(f, QStringLiteral("保安基準値")), 2, c);
        g->addWidget(label(f, QStringLiteral("社内基準値")), 2, c + 1);
    }
    for (int row = 0; row < 6; ++row) {
        auto* t = new QLineEdit(f);
        t->setObjectName(QStringLiteral("imText2_%1").arg(row + 6));
        Cp932Entry_Guard(t);
        imText2[size_t(row + 6)] = t;
        g->addWidget(t, row + 3, 0);
        // These are the first field numbers of the six columns, statutory and in-house in turn,
        // again 20 apart. Row 5 of the last column gives 66 + 5 = 71, the last entry of imNumber2.
        // Entries 18, 19, 38, 39 and 52 to 59 are used neither here nor on the exhaust tab and
        // stay null.
        const int fields[6] = {12, 32, 40, 60, 46, 66};
        for (int c = 0; c < 6; ++c)
            g->addWidget(makeField(f, Field::N2, fields[c] + row), row + 3, c + 1);
    }
    const char16_t* units[3] = {u"％以下", u"m-1 以下", u"m-1 以下"};
    // One unit is centred under each pair of columns, which begin at 1, 3 and 5. Row 9 is the
    // first one free after the six regulations.
    for (int i = 0; i < 3; ++i) {
        QLabel* u = label(f, QString::fromUtf16(units[i]));
        u->setObjectName(QStringLiteral("Label3_%1").arg(13 + i));
        g->addWidget(u, 9, 1 + 2 * i, 1, 2, Qt::AlignCenter);
    }
    auto* buttons = new QHBoxLayout;
    // As on the exhaust tab, but under their own numbers: 5 registers and 6 cancels, so the click
    // handler can tell which set of titles is meant.
    for (int i : {5, 6}) {
        SSCommand1[size_t(i)] = commandButton(f, QStringLiteral("SSCommand1"), i,
                                              i == 5 ? QStringLiteral("登録") : QStringLiteral("ｷｬﾝｾﾙ"));
        SSCommand1[size_t(i)]->setVisible(false);
        buttons->addWidget(SSCommand1[size_t(i)]);
    }
    g->addLayout(buttons, 10, 0, 1, 7);
    v->addWidget(f);
    SSPanel2[1] = notePanel(
        page, QStringLiteral("SSPanel2_1"),
        QStringLiteral("「黒煙及び粒子状物質規制名」の文字をクリックすると各排気ガス規制名を変更する事が"
                       "できます｡\n") +
            kTitleNote2);
    v->addWidget(SSPanel2[1]);
    v->addStretch(1);
    return page;
}

namespace
{
// A headlight row: its item, caption, unit, and the captions of its direction pair (none: no options).
struct LampRow {
    // The number of the statutory field in ImNumber3. The in-house field and the numbers of the
    // direction buttons are computed from it, so it has to be unique over both headlight tabs.
    int item;
    const char16_t* caption;
    const char16_t* unit;
    const char16_t* even;
    const char16_t* odd;
};
} // namespace

// The rows of a headlight frame: caption, statutory field and direction, in-house field and direction,
// unit.
static void lampRows(QGroupBox* frame, std::initializer_list<LampRow> rows,
                     const std::function<ImNumber*(QWidget*, int)>& field,
                     const std::function<QWidget*(QWidget*, int, const QString&, const QString&)>& pair)
{
    // The fields and pairs come through callbacks because makeField and optionPair are private
    // members of the form, which this free function cannot call. They are used only during the
    // call and are not kept.
    auto* g = new QGridLayout(frame);
    // Rows close together: the dipped beam's two frames and its lamp choice stand on one page.
    g->setVerticalSpacing(0);
    // Column 0 is the caption, 1 and 2 the statutory value and its direction, 3 and 4 the in-house
    // ones, 5 the unit. In a row without directions columns 2 and 4 stay empty, which keeps the
    // values aligned.
    heads(g, frame, 1, 3, 2);
    int r = 1;
    for (const LampRow& row : rows) {
        g->addWidget(new QLabel(QString::fromUtf16(row.caption), frame), r, 0);
        for (int kind = 0; kind < 2; ++kind) {
            // The in-house field lies 30 above the statutory one, and the buttons start at twice
            // the field number. Item 5 gives field 5 with options 10 and 11, then field 35 with
            // options 70 and 71. The largest numbers fit exactly: item 24 reaches field 54 of 55,
            // item 22 reaches option 105 of 106.
            const int f = row.item + 30 * kind;
            g->addWidget(field(frame, f), r, 1 + 2 * kind);
            if (row.even)
                g->addWidget(pair(frame, 2 * row.item + 60 * kind, QString::fromUtf16(row.even),
                                  QString::fromUtf16(row.odd)),
                             r, 2 + 2 * kind);
        }
        g->addWidget(new QLabel(QString::fromUtf16(row.unit), frame), r, 5);
        ++r;
    }
}

// Uses items 0 to 7 and 22 to 24, while the dipped beam uses 8 to 21, so the two tabs share
// ImNumber3 without overlap. Fields 25 to 29 are left null, and so are the options of each row
// that has no direction.
QWidget* MeasIniForm2::buildMainBeamTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* f = new QGroupBox(QStringLiteral("ヘッドライト（走行灯）基準値"), page);
    tabFrames_[4] = f;
    const auto field = [this](QWidget* p, int i) { return makeField(p, Field::N3, i); };
    const auto pair = [this](QWidget* p, int first, const QString& a, const QString& b) {
        return optionPair(p, first, a, b);
    };
    // The order is that of the form, which is why 24 and 23 stand in the middle and 22 comes last.
    // Moving a row is harmless, but changing its item number ties it to another value.
    lampRows(f,
             {{0, u"２灯式   主灯", u"cd 以上", nullptr, nullptr},
              {1, u"４灯式   主灯", u"cd 以上", nullptr, nullptr},
              {2, u"４灯式   副灯", u"cd 以上", nullptr, nullptr},
              {3, u"４灯式   合計", u"cd 以上", nullptr, nullptr},
              {24, u"最高光度合計", u"cd 以内", nullptr, nullptr},
              {23, u"上向き", u"cm 以内", nullptr, nullptr},
              {4, u"下向き 取付け高さの", u"％ 以内", nullptr, nullptr},
              {5, u"左向き", u"cm 以内", u"左", u"右"},
              {6, u"右向き 左灯", u"cm 以内", u"左", u"右"},
              {7, u"右向き 右灯", u"cm 以内", u"左", u"右"},
              {22, u"右向き 二輪", u"cm 以内", u"左", u"右"}},
             field, pair);
    v->addWidget(f);
    v->addStretch(1);
    return page;
}

// Holds two criteria sets, for lamps with and without a cut line, each in an inner box with its
// own grid and header. The numbering runs on from one to the other, so field and option numbers
// stay distinct.
QWidget* MeasIniForm2::buildDippedBeamTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* f = new QGroupBox(QStringLiteral("ヘッドライト（すれ違い灯）基準値"), page);
    tabFrames_[5] = f;
    auto* inner = new QVBoxLayout(f);
    inner->setSpacing(2);
    const auto field = [this](QWidget* p, int i) { return makeField(p, Field::N3, i); };
    const auto pair = [this](QWidget* p, int first, const QString& a, const QString& b) {
        return optionPair(p, first, a, b);
    };
    auto* cut = new QGroupBox(QStringLiteral("カットライン有"), f);
    lampRows(cut,
             {{8, u"光  度", u"cd 以上", nullptr, nullptr},
              {9, u"下向き 取付け高さ1m以下 上限", u"cm", u"上", u"下"},
              {10, u"下向き 取付け高さ1m以下 下限", u"cm", u"上", u"下"},
              {11, u"下向き 取付け高さ1m超 上限", u"cm", u"上", u"下"},
              {12, u"下向き 取付け高さ1m超 下限", u"cm", u"上", u"下"},
              {13, u"左向き", u"cm 以内", u"左", u"右"},
              {14, u"右向き 左灯", u"cm 以内", u"左", u"右"},
              {15, u"右向き 右灯", u"cm 以内", u"左", u"右"}},
             field, pair);
    inner->addWidget(cut);
    auto* noCut = new QGroupBox(QStringLiteral("カットライン無"), f);
    lampRows(noCut,
             {{16, u"光  度", u"cd 以上", nullptr, nullptr},
              {17, u"下向き 上限", u"cm", u"上", u"下"},
              {18, u"下向き 下限", u"cm", u"上", u"下"},
              {19, u"左向き", u"cm 以内", u"左", u"右"},
              {20, u"右向き 左灯", u"cm 以内", u"左", u"右"},
              {21, u"右向き 右灯", u"cm 以内", u"左", u"右"}},
             field, pair);
    inner->addWidget(noCut);
    // The three lamp choices have a box of their own and so exclude one another without touching
    // the direction buttons above.
    auto* lamps = new QGroupBox(QStringLiteral("すれ違い灯モードで検査した場合は"), f);
    auto* ll = new QHBoxLayout(lamps);
    const char16_t* captions[3] = {u"必ず2灯式", u"必ず4灯式", u"2灯式と4灯式を選択可能"};
    for (int i = 0; i < 3; ++i) {
        SSOption5[size_t(i)] = new QRadioButton(QString::fromUtf16(captions[i]), lamps);
        SSOption5[size_t(i)]->setObjectName(QStringLiteral("SSOption5_%1").arg(i));
        ll->addWidget(SSOption5[size_t(i)]);
    }
    inner->addWidget(lamps);
    v->addWidget(f);
    v->addStretch(1);
    return page;
}

// The ten years share one set of 42 fields. SSTab2 is a bare tab bar without pages: choosing a
// year swaps the numbers shown, not the widgets, so the limits of the year being left have to be
// dealt with before the new ones are displayed.
QWidget* MeasIniForm2::buildNoiseTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    SSTab2 = new QTabBar(page);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->setToolTip(
        QStringLiteral("タブ(見出しタイトル)のダブルクリックで規制年度名称を変更/追加/削除できます｡"));
    // The tabs are added without text, as the year names are data and not part of the layout.
    for (int y = 0; y < 10; ++y)
        SSTab2->addTab(QString());
    SSTab2->installEventFilter(this);
    v->addWidget(SSTab2);
    auto* f = new QGroupBox(QStringLiteral("許容限度値(dB)"), page);
    f->setObjectName(QStringLiteral("SSFrame6_0"));
    tabFrames_[6] = f;
    auto* g = new QGridLayout(f);
    g->addWidget(label(f, QStringLiteral("自動車の種別")), 0, 0);
    const char16_t* kinds[3] = {u"定常", u"近接", u"排気"};
    for (int k = 0; k < 3; ++k)
        g->addWidget(label(f, QString::fromUtf16(kinds[k])), 0, 1 + k, Qt::AlignCenter);
    const char16_t* rows[14] = {u"特殊自動車",
                                u"大型車 全輪駆動､トラクタ､クレーン",
                                u"大型車 トラック",
                                u"大型車 バス",
                                u"中型車 全輪駆動",
                                u"中型車 トラック",
                                u"中型車 バス",
                                u"小型車 車両総重量1.7t超",
                                u"小型車 車両総重量1.7t以下",
                                u"軽自動車乗用以外 原動機が運転席の前方",
                                u"軽自動車乗用以外 その他",
                                u"乗用車 乗車定員6人超",
                                u"乗用車 乗車定員6人以下",
                                u"二輪自動車（軽二輪自動車を除く）"};
    // The numbers run down the columns: 0 to 13 for the first kind, 14 to 27 for the second, 28 to
    // 41 for the third. Row 3 in the third column is 3 + 28 = 31. This fills ImNumber6 completely.
    for (int r = 0; r < 14; ++r) {
        g->addWidget(label(f, QString::fromUtf16(rows[r])), r + 1, 0);
        for (int k = 0; k < 3; ++k)
            g->addWidget(makeField(f, Field::N6, r + 14 * k), r + 1, 1 + k);
    }
    v->addWidget(f);
    SSCheck6 = new QCheckBox(
        QStringLiteral("警音器を含む音量値は小数点以下1位(最小単位0.5)まで有効とする｡但し合否基準は整数｡"),
        page);
    SSCheck6->setObjectName(QStringLiteral("SSCheck6"));
    v->addWidget(SSCheck6);
    v->addStretch(1);
    // The clicked signal comes from the user's action and not from setChecked, so this connection
    // needs no applying_ test.
    connect(SSCheck6, &QCheckBox::clicked, this, [this] { SSCheck6_Click(); });
    // Connected after the tabs were added, because adding the first one already makes it current
    // and emits this signal. The signal brings the new index, but the handler expects the year
    // being left, which snap_.yearTab still holds at this moment.
    connect(SSTab2, &QTabBar::currentChanged, this, [this](int) {
        if (!applying_)
            SSTab2_Click(snap_.yearTab);
    });
    return page;
}

// These values have no in-house counterpart, so the grid has no header and starts at row 0. The
// row number is also the index in ImNumber7.
QWidget* MeasIniForm2::buildKeysTab()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* f = new QGroupBox(QStringLiteral("その他"), page);
    tabFrames_[7] = f;
    auto* g = new QGridLayout(f);
    const std::pair<const char16_t*, const char16_t*> rows[8] = {{u"補助前照灯・前部霧灯", u"X100cd 以下"},
                                                                 {u"指示針の振れ", u"km/h 以内"},
                                                                 {u"速度表示灯の誤差 +", u"km/h"},
                                                                 {u"速度表示灯の誤差 -", u"km/h"},
                                                                 {u"警音器 A特性 上限", u"dB"},
                                                                 {u"警音器 A特性 下限", u"dB"},
                                                                 {u"警音器 C特性 上限", u"dB"},
                                                                 {u"警音器 C特性 下限", u"dB"}};
    for (int r = 0; r < 8; ++r) {
        g->addWidget(label(f, QString::fromUtf16(rows[r].first)), r, 0);
        g->addWidget(makeField(f, Field::N7, r), r, 1);
        g->addWidget(label(f, QString::fromUtf16(rows[r].second)), r, 2);
    }
    v->addWidget(f);
    v->addStretch(1);
    return page;
}

// The two frames are children of SSTab1 but in no layout, so they float over the pages; SSTab1
// must therefore exist already. Frame 0 holds pictures 0 and 1 for left and right, frame 1 holds
// picture 2 for the downward setting.
void MeasIniForm2::buildPickers()
{
    const char16_t* lamps[2] = {u"[左灯]", u"[右灯]"};
    SSFrame8[0] = new QGroupBox(SSTab1);
    SSFrame8[0]->setObjectName(QStringLiteral("SSFrame8_0"));
    auto* hg = new QGridLayout(SSFrame8[0]);
    for (int k = 0; k < 2; ++k) {
        hg->addWidget(label(SSFrame8[0], QString::fromUtf16(lamps[k])), 0, k);
        Picture8[size_t(k)] = new HeadlightPicture(SSFrame8[0]);
        Picture8[size_t(k)]->setObjectName(QStringLiteral("Picture8_%1").arg(k));
        hg->addWidget(Picture8[size_t(k)], 1, k);
        // Made with numberField and not makeField: a read-out has no place among the criteria
        // arrays and needs neither the event filter nor the check on leaving the field.
        ImNumber8[size_t(k)] = numberField(SSFrame8[0], QStringLiteral("ImNumber8"), k);
        hg->addWidget(ImNumber8[size_t(k)], 2, k);
    }
    hg->addWidget(
        label(SSFrame8[0], QStringLiteral("マウスを左右に移動し設定値で左ボタンをクリックします。")), 3, 0, 1,
        2);
    SSFrame8[1] = new QGroupBox(SSTab1);
    SSFrame8[1]->setObjectName(QStringLiteral("SSFrame8_1"));
    auto* vg = new QGridLayout(SSFrame8[1]);
    vg->addWidget(label(SSFrame8[1], QStringLiteral("[下向き]")), 0, 0);
    Picture8[2] = new HeadlightPicture(SSFrame8[1]);
    Picture8[2]->setObjectName(QStringLiteral("Picture8_2"));
    vg->addWidget(Picture8[2], 1, 0);
    ImNumber8[2] = numberField(SSFrame8[1], QStringLiteral("ImNumber8"), 2);
    vg->addWidget(ImNumber8[2], 2, 0);
    vg->addWidget(
        label(SSFrame8[1], QStringLiteral("マウスを上下に移動し設定値で左ボタンをクリックします。")), 3, 0);
    for (int k = 0; k < 3; ++k) {
        ImNumber8[size_t(k)]->setRange(-999, 999);
        ImNumber8[size_t(k)]->setDisplayFormat(QStringLiteral("##0"));
        ImNumber8[size_t(k)]->setFocusPolicy(Qt::NoFocus); // a read-out, not for typing
        ImNumber8[size_t(k)]->setReadOnly(true);
        // The index captured here is the only thing that tells the shared handlers which picture
        // the mouse is over.
        connect(Picture8[size_t(k)], &HeadlightPicture::MouseMove, this,
                [this, k](double x, double y) { Picture8_MouseMove(k, x, y); });
        connect(Picture8[size_t(k)], &HeadlightPicture::MouseDown, this,
                [this, k](Qt::MouseButton b, double x, double y) { Picture8_MouseDown(k, b, x, y); });
    }
    for (QGroupBox* f : SSFrame8) {
        // Without a filled background the fields of the page underneath would show through the
        // frame.
        f->setAutoFillBackground(true);
        // No layout gives these frames a size, so they take it from their contents here. They are
        // then hidden, as they would otherwise appear together with the tab widget.
        f->adjustSize();
        f->hide();
    }
}

// Builds the row for renaming a noise year and leaves it hidden. The button number carries the
// meaning: 0 accepts, 1 deletes and 2 goes back. The buttons are connected here, but the combo box
// is connected in build().
void MeasIniForm2::buildYearEditor(QWidget* parent)
{
    SSFrame0 = new QGroupBox(QStringLiteral("騒音規制年度"), parent);
    SSFrame0->setObjectName(QStringLiteral("SSFrame0"));
    auto* h = new QHBoxLayout(SSFrame0);
    CSComboBox0 = new CSComboBox(SSFrame0);
    CSComboBox0->setObjectName(QStringLiteral("CSComboBox0"));
    h->addWidget(CSComboBox0);
    Label0_0 = label(SSFrame0, QStringLiteral("以前"));
    h->addWidget(Label0_0);
    const char16_t* captions[3] = {u"決定", u"削除", u"戻る"};
    for (int i = 0; i < 3; ++i) {
        SSCommand0[size_t(i)] =
            commandButton(SSFrame0, QStringLiteral("SSCommand0"), i, QString::fromUtf16(captions[i]));
        h->addWidget(SSCommand0[size_t(i)]);
        connect(SSCommand0[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand0_Click(i); });
    }
    SSFrame0->hide();
}

// Puts the form together in a fixed order: pages, pickers, bottom row, then the connections that
// need all the controls to exist.
void MeasIniForm2::build()
{
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const char16_t* tabs[7] = {u"SST/BT",     u"SMT/HC・CO", u"黒煙/粒子状物質", u"走行灯",
                               u"すれ違い灯", u"騒音規制",   u"測定キー"};
    // The order must match the captions above, since the position becomes the tab index that
    // snap_.tab is compared and restored by.
    QWidget* pages[7] = {buildBrakeTab(),      buildExhaustTab(), buildSmokeTab(), buildMainBeamTab(),
                         buildDippedBeamTab(), buildNoiseTab(),   buildKeysTab()};
    // Adding the pages gives them a parent, so the search for grids below finds them only after
    // this loop. It also has to run before buildPickers, whose grids under SSTab1 should keep
    // their own heights. The stretch goes to the first unused row: the brake grid fills rows 0 to
    // 11, so row 12 takes the spare height.
    for (int i = 0; i < 7; ++i)
        SSTab1->addTab(pages[i], QString::fromUtf16(tabs[i]));
    // The rows stay together at the top of a frame that the largest tab makes taller.
    for (QGridLayout* g : SSTab1->findChildren<QGridLayout*>())
        g->setRowStretch(g->rowCount(), 1);
    outer->addWidget(SSTab1);
    buildPickers();

    auto* bottom = new QHBoxLayout;
    LvChoice0 = new LvChoice(this);
    LvChoice0->setObjectName(QStringLiteral("LvChoice0"));
    LvChoice0->setContents(QStringLiteral("1;検査履歴の表示時に現在の基準値で合否判定する"));
    LvChoice0->setToolTip(QStringLiteral("チェックを付けると検査歴表示時も最新基準で合否判定します"));
    bottom->addWidget(LvChoice0);
    buildYearEditor(this);
    bottom->addWidget(SSFrame0);
    SSPanel0 = new QLabel(
        QStringLiteral("検査ライン側が類別K7(=ZEDA)より旧いため最新の検査基準には対応できません！"), this);
    SSPanel0->setObjectName(QStringLiteral("SSPanel0"));
    SSPanel0->setFrameShape(QFrame::Panel);
    bottom->addWidget(SSPanel0);
    bottom->addStretch(1);
    // The helper supplies the two general buttons of the form, which take the numbers 0 and 1 in
    // the same array as the title buttons.
    const std::array<QPushButton*, 2> commands = registerButtons(this, QStringLiteral("SSCommand1"), bottom);
    SSCommand1[0] = commands[0];
    SSCommand1[1] = commands[1];
    outer->addLayout(bottom);

    auto* focus = new ButtonFocusColour(this);
    // By now the tab builders and the bottom row have filled their entries, so one loop can
    // connect all the buttons of this array. A button created after this point would get neither
    // its click handler nor its focus colour.
    for (int i = 0; i < 7; ++i) {
        if (!SSCommand1[size_t(i)])
            continue; // index 2 is not on this form
        focus->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // Only the focus colour is added here; connecting the clicks again would run each handler
    // twice.
    for (QPushButton* b : SSCommand0)
        focus->watch(b);
    // As with the year tabs, this is connected after the pages were added and passes the tab being
    // left, taken from the snapshot, instead of the new index.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
        if (!applying_)
            SSTab1_Click(snap_.tab);
    });
    // The activated signal is sent when the user picks an entry, even the one already shown, and
    // not when the program changes the index. The rule works on the snapshot alone, so apply() has
    // to follow to bring its result onto the controls.
    connect(CSComboBox0, &QComboBox::activated, this, [this](int index) {
        if (!applying_) {
            YearEditor_EraChange(snap_, index);
            apply();
        }
    });
}

} // namespace lm::setup
