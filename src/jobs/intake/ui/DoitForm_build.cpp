// The builders of the vehicle intake: the controls placed from the screen's position table, the fields'
// lengths, formats and rules, the tab order and the button pictures.

#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/host_request.h"

#include "base/ext_process.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/date_forms.h"
#include "controls/entry_keys.h"
#include "controls/entry_look.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "controls/plate_entry.h"
#include "controls/value_entry.h"
#include "jobs/board/board_grid.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/carno_change.h"
#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_flows.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/entry_check.h"
#include "jobs/intake/field_codes.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/register_flow.h"
#include "jobs/intake/shikibetsu_apply.h"
#include "jobs/intake/ui/regulation_link.h"
#include "jobs/intake/weight_rules.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/auto_weights.h"
#include "vehicle/capacity.h"
#include "vehicle/model_rules.h"
#include "vehicle/plate_offices.h"
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_id.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>

namespace lm::intake
{

namespace
{

// Places are held in twips and widgets in pixels, so every conversion in this file divides or
// multiplies by this one constant.
constexpr int kPixelTwips = print::kTwipsPerPixel;

// Each value is divided on its own and loses its remainder, so a right edge can come out short of
// the table's. At 15 twips a pixel, left 22 and width 23 become 1 and 1, which ends at pixel 2,
// while the edge at 45 twips would be pixel 3.
QRect pixels(const print::ScreenPlace& p)
{
    return QRect(p.left / kPixelTwips, p.top / kPixelTwips, p.width / kPixelTwips, p.height / kPixelTwips);
}

const QVector<print::ScreenPlace>& places()
{
    // The table is read from the built-in resource on the first call only, and every later screen
    // shares it. The returned reference therefore stays valid for the rest of the run.
    static const QVector<print::ScreenPlace> table =
        print::ScreenPlaces_Load(QStringLiteral(":/screens/DoitForm.tsv"));
    return table;
}

// Byte lengths and formats of the text fields.
// The boxes that print (車台番号, the names and addresses) take the table of printed items' limits.
constexpr int kText1Length[22] = {8, 3, 2, 4, 8, 8, 8, 36, 30, 20, 0, 24, 0, 5, 0, 13, 0, 0, 13, 0, 6, 4};
// The position is the index of the imText2 box, so the nine entries must stay in step with the
// control array, just as the 22 of kText1Length must with imText1.
constexpr int kText2Length[9] = {0, 20, 20, 0, 0, 11, 16, 50, 20};

// A number box's format, tied to it by an explicit index, because ImNumber1 has gaps at 0 and 17
// to 19 and a position in the list could not stand for the box.
struct NumberDecl {
    int index;
    const char16_t* format;
};
// Boxes that share a format stand together, such as 1 with 20 and 4 with 22. setUpFields takes
// both the format and the range from this walk, so a new number box without a row here gets
// neither.
constexpr NumberDecl kNumber1[] = {
    {1, u"#0"},     {20, u"#0"},    {2, u"####0"},     {3, u"####0"},    {21, u"####0"},
    {4, u"####0"},  {22, u"####0"}, {5, u"#####0"},    {6, u"#####0"},   {23, u"#####0"},
    {7, u"###0"},   {8, u"##0"},    {9, u"##0"},       {10, u"####0"},   {11, u"####0"},
    {12, u"####0"}, {13, u"####0"}, {14, u"( ###0 )"}, {15, u"( ##0 )"}, {16, u"( ##0 )"},
};

} // namespace

// ---- building -------------------------------------------------------------------------------------

void DoitForm::buildControls()
{
    // The picture is made before the loop because the table's rows of area C need it as their
    // parent.
    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(0, 0, 14985 / kPixelTwips, 6735 / kPixelTwips);
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The table's hidden flags are collected here for designedStates(), because isVisible()
    // answers false for any child while the screen itself is not yet shown.
    QSet<const QWidget*> hidden;
    // Widgets are created in table order, and Qt draws a later sibling over an earlier one, so
    // moving rows in the table can change what covers what.
    for (const print::ScreenPlace& p : places()) {
        // Only the picture or the screen becomes a parent here. A group box is thus a sibling of
        // the fields drawn inside it, and hiding the box does not hide them. Both parents start at
        // the same corner, so places of either area count from the same point.
        QWidget* parent = p.area == u'C' ? static_cast<QWidget*>(Picture2) : this;
        QWidget* w = nullptr;
        // A negative index turns into a huge unsigned number and fails the bounds tests below, so
        // -1 on an array control makes no widget. Controls outside an array ignore the index when
        // they are chosen.
        const auto i = size_t(p.index);
        // The names are compared with their case, and the screen mixes both spellings: imText1 but
        // ImText3, imDate1 but ImDate2. A row spelled otherwise matches no branch.
        if (p.control == QStringLiteral("imText1") && i < imText1.size())
            w = imText1[i] = new ImText(parent);
        else if (p.control == QStringLiteral("imText2") && i < imText2.size())
            w = imText2[i] = new ImText(parent);
        else if (p.control == QStringLiteral("ImText3"))
            w = ImText3 = new ImText(parent);
        else if (p.control == QStringLiteral("imDate1") && i < imDate1.size())
            w = imDate1[i] = new ImDate(parent);
        else if (p.control == QStringLiteral("ImDate2") && i < ImDate2.size())
            w = ImDate2[i] = new ImDate(parent);
        else if (p.control == QStringLiteral("ImTime2"))
            w = ImTime2 = new ImTime(parent);
        else if (p.control == QStringLiteral("ImNumber1") && i < ImNumber1.size()) {
            w = ImNumber1[i] = new ImNumber(parent);
            // The table's text column is the number box's caption here, while for buttons, labels
            // and group boxes it is the text given to the constructor.
            ImNumber1[i]->setCaption(p.text);
        } else if (p.control == QStringLiteral("imNumber2")) {
            w = imNumber2 = new ImNumber(parent);
            imNumber2->setCaption(p.text);
        } else if (p.control == QStringLiteral("ImNumber3"))
            w = ImNumber3 = new ImNumber(parent);
        else if (p.control == QStringLiteral("LvCheck1") && i < LvCheck1.size()) {
            w = LvCheck1[i] = new LvChoice(parent);
            // Contents are one line per choice, the number before the semicolon and the caption
            // after it. A check box is a choice with the single item 1.
            LvCheck1[i]->setContents(QStringLiteral("1;") + p.text);
        } else if (p.control == QStringLiteral("LvChoice1")) {
            w = LvChoice1 = new LvChoice(parent);
            // Two items this time, 1 for L and 2 for kw, parted by a line break.
            LvChoice1->setContents(QStringLiteral("1;L\r\n2;kw"));
        } else if (p.control == QStringLiteral("CSComboBox1") && i < CSComboBox1.size())
            w = CSComboBox1[i] = new CSComboBox(parent);
        else if (p.control == QStringLiteral("SSFrame2") && i < SSFrame2.size())
            w = SSFrame2[i] = new QGroupBox(p.text, parent);
        else if (p.control == QStringLiteral("SSCommand1") && i < SSCommand1.size())
            w = SSCommand1[i] = new QPushButton(p.text, parent);
        else if (p.control == QStringLiteral("SSCommand2"))
            w = SSCommand2 = new QPushButton(p.text, parent);
        else if (p.control == QStringLiteral("SSCommand3") && i < SSCommand3.size())
            w = SSCommand3[i] = new QPushButton(p.text, parent);
        else if (p.control == QStringLiteral("Label0") && i < Label0.size())
            w = Label0[i] = new QLabel(p.text, parent);
        else if (p.control == QStringLiteral("Label1") && i < Label1.size())
            w = Label1[i] = new QLabel(p.text, parent);
        else if (p.control == QStringLiteral("SSPanel1")) {
            auto* panel = new QFrame(parent);
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            w = SSPanel1 = panel;
        }
        // A row that matched no branch is passed over without a message, and its slot in the
        // control array stays null.
        if (!w)
            continue;
        // The members of an array share one object name, so the index property is what tells them
        // apart.
        w->setObjectName(p.control);
        w->setProperty("index", p.index);
        // setTabOrder() reads this property later. A widget without it, such as one made outside
        // this loop, never joins the Tab chain.
        w->setProperty("tab", p.tab);
        w->setGeometry(pixels(p));
        if (p.hidden) {
            w->hide();
            hidden.insert(w);
        }
    }
    // The help panel: its picture and the two help lines.
    if (SSPanel1) {
        // This has to follow the loop, as the line widths below come from the width the table gave
        // the panel. The picture ends at pixel 38, and the lines start at 44, leaving a gap of 6.
        Picture1 = new QLabel(SSPanel1);
        Picture1->setObjectName(QStringLiteral("Picture1"));
        Picture1->setGeometry(6, 6, 32, 32);
        for (int i = 0; i < 2; ++i) {
            Label1[size_t(i)] = new QLabel(SSPanel1);
            Label1[size_t(i)]->setObjectName(QStringLiteral("Label1"));
            Label1[size_t(i)]->setProperty("index", i);
            Label1[size_t(i)]->setGeometry(44, 6 + i * 18, SSPanel1->width() - 50, 16);
        }
        // Only the first line has a text at the start; the second stays empty until help is shown.
        Label1[0]->setText(QStringLiteral("各項目の入力に関する簡易ヘルプを表示します"));
    }
    // This date box is not in the position table. It stays hidden, and without a tab property it
    // is no Tab stop.
    ImDate10 = new ImDate(this);
    ImDate10->setObjectName(QStringLiteral("ImDate10"));
    ImDate10->setGeometry(0, 0, 1, 1);
    ImDate10->hide();
    // This comes last because the snapshot's first states are taken from the finished controls and
    // their captions.
    designedStates(hidden);
}

// Runs once, after buildControls(). Many controls are used here without a null test, so the table
// must have placed them. Limits, formats and tips are set before any handler is connected, so
// setting them runs no field rule of this method. A second call would connect each handler twice,
// and every change would then run its rule twice.
void DoitForm::setUpFields()
{
    for (size_t i = 0; i < imText1.size(); ++i)
        if (imText1[i])
            imText1[i]->setMaxLength(kText1Length[i]);
    // The boxes whose values print take what their printed items hold.
    const std::pair<size_t, print::Box> printed[] = {
        {0, print::Box::OfficeName},    {9, print::Box::CarModelType},    {10, print::Box::Chassis},
        {11, print::Box::EngineModel},  {14, print::Box::CustomerName},   {16, print::Box::CustomerAddress},
        {17, print::Box::CustomerName}, {19, print::Box::CustomerAddress}};
    // This follows the length loop, so boxes 0, 9 and 11, which also have a length in
    // kText1Length, get their printed item's limit last. The others in the list have 0 there and
    // rely on this step.
    for (const auto& [i, box] : printed)
        BoxEntry_Take(imText1[i], box);
    for (size_t i = 0; i < imText2.size(); ++i)
        if (imText2[i])
            imText2[i]->setMaxLength(kText2Length[i]);
    BoxEntry_Take(imText2[1], print::Box::ShopName);
    BoxEntry_Take(imText2[2], print::Box::ClerkName);
    // The requester's post code and telephone number show whole in their narrow places.
    for (size_t i : {5, 6})
        EntryLook_FitLength(imText2[i], imText2[i]->MaxLength());
    // The four plate boxes go in together and in index order, after their lengths of 8, 3, 2 and 4
    // have been set.
    PlateEntry_Shape(imText1[0], imText1[1], imText1[2], imText1[3]);
    // A value shorter than the box's four places stands at the right edge.
    imText1[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (ImText3)
        ImText3->setMaxLength(20);
    // The boxes the screen's key rules judge take a paste by the same rules, a character at a time.
    const auto judge = [](ImText* box, int group, int index) {
        // The rule runs long after this method has returned, so it copies group and index instead
        // of referring to them. It judges each character against the text before it, while the
        // refusal text is fetched just once, here.
        if (box)
            box->setCharRule([group, index](const QString& before,
                                            QChar c) { return TextChar_Take(group, index, before, c); },
                             TextChar_Refusal(group, index));
    };
    // The group number names the control family: 1 for imText1, 2 for imText2, 3 for ImText3.
    // Boxes not listed in these calls get no character rule here.
    for (int i : {1, 9, 10, 11, 13, 15, 18, 20, 21})
        judge(imText1[size_t(i)], 1, i);
    for (int i : {5, 6})
        judge(imText2[size_t(i)], 2, i);
    judge(ImText3, 3, 0);
    // 郵便番号, 電話番号 and E-Mail take what their kinds take, as every screen's boxes of those kinds do.
    const std::tuple<size_t, ValueKind, const char16_t*> kinds[] = {{5, ValueKind::PostCode, u"郵便番号"},
                                                                    {6, ValueKind::Phone, u"電話番号"},
                                                                    {7, ValueKind::MailAddress, u"E-MAIL"}};
    // Boxes 5 and 6 now have both a character rule and this guard on the whole value; box 7 has
    // the guard alone.
    for (const auto& [i, kind, name] : kinds)
        if (imText2[i])
            ValueEntry_Guard(imText2[i], kind, QString::fromUtf16(name));
    DateForm_Apply(imDate1[1], DateKind::Month);
    // Set after the month form has been applied, so this format, which has no day part, is the one
    // that stays.
    imDate1[1]->setFormat(QStringLiteral("gee.mm"));
    for (const NumberDecl& n : kNumber1) {
        ImNumber* c = ImNumber1[size_t(n.index)];
        if (!c)
            continue;
        c->setDisplayFormat(QString::fromUtf16(n.format));
        // The box takes what its help line names as its maximum (the axles' 16-bit record columns hold
        // less than their five digits).
        c->setRange(0, double(NumberField_Maximum(n.index)));
    }
    // An empty bracketed box is to look different from one holding zero: empty shows ( - ), while
    // the format gives ( 0 ) for 0 and ( 1200 ) for 1200.
    for (int i : {14, 15, 16})
        ImNumber1[size_t(i)]->setNullText(QStringLiteral("( - )"));
    imNumber2->setDisplayFormat(QStringLiteral("######0"));
    imNumber2->setRange(0, double(MileageMaximum));
    ImNumber3->setDisplayFormat(QStringLiteral("##0"));
    // The upper limit matches the three places of the format above.
    ImNumber3->setRange(0, 999);
    ImNumber3->setToolTip(QStringLiteral("車検証記載値に5dBを加算した値"));
    // The box must be editable before the next step, since a Qt combo box has no line edit until
    // then.
    CSComboBox1[0]->setEditable(true);
    // Its text reaches the line and e-JIBAI files and prints at the application's 使用の本拠地.
    BoxEntry_TakeLine(CSComboBox1[0]->lineEdit(), print::Box::BaseLocation);
    // Without editing, the clerk can only pick an entry of the list.
    CSComboBox1[1]->setEditable(false);

    // Tooltips of the certificate fields and the command buttons.
    const QString nameTip =
        QStringLiteral("車検証に所有者コードが記載されている場合は名前より先にコードを入力して下さい｡");
    const QString addressTip =
        QStringLiteral("車検証に住所コードが記載されている場合は住所より先にコードを入力して下さい｡");
    // Boxes 14 and 17 hold names and 16 and 19 addresses, the same pairing as in the printed items
    // above.
    imText1[14]->setToolTip(nameTip);
    imText1[17]->setToolTip(nameTip);
    imText1[16]->setToolTip(addressTip);
    imText1[19]->setToolTip(addressTip);
    imDate1[2]->setToolTip(
        QStringLiteral("更新前の車検満了日を指定して下さい。但し閏年の2月28日は受け付けません。"));
    LvCheck1[5]->setToolTip(QStringLiteral("車検証に月が記載されていない場合はチェックを付けて下さい"));
    for (int i = 0; i < 4; ++i)
        LvCheck1[size_t(i)]->setToolTip(QStringLiteral("軸重が記載されていない場合はチェックを付けて下さい"));
    LvCheck1[4]->setToolTip(
        QStringLiteral("ここへチェックマークを付けるとカッコ付き寸法データを入力できます"));
    LvCheck1[6]->setToolTip(QStringLiteral("ここへチェックマークを付けると総重量や軸重を自動算出できます"));
    LvCheck1[7]->setToolTip(
        QStringLiteral("分類番号から始まるナンバープレートの場合ここにチェックを付けて下さい"));
    LvCheck1[8]->setToolTip(QStringLiteral("保安基準適合証を電子申請する場合ここにチェックを付けて下さい"));
    LvCheck1[9]->setToolTip(QStringLiteral("一人車検の場合ここにチェックを付けて下さい"));
    SSCommand3[0]->setToolTip(QStringLiteral("左記の自動算出機能を初期値として設定します"));
    SSCommand2->setToolTip(QStringLiteral("外部接続コンピュータに対してデータ要求を行ないます。"));
    SSCommand1[0]->setToolTip(QStringLiteral("上記自動車登録番号の車両を登録します。"));
    SSCommand1[1]->setToolTip(QStringLiteral("自動車検査証入力を中断します。"));
    // Button 2, the reader, is the one register-row button that gets no tip here.
    SSCommand1[3]->setToolTip(QStringLiteral("記録簿の印字を行ないます。"));

    // The second rows are half as high as the rows they stand over: a smaller type.
    for (int i : {14, 15, 16, 20, 21, 22, 23}) {
        // The font is copied and only its size changed, so family and weight stay as they were. A
        // pixel size keeps the digits within the row's fixed pixel height whatever the screen's
        // resolution.
        QFont small = ImNumber1[size_t(i)]->font();
        small.setPixelSize(9);
        ImNumber1[size_t(i)]->setFont(small);
    }
    // The axle checks carry long captions in narrow places.
    for (int i = 0; i < 4; ++i) {
        QFont small = LvCheck1[size_t(i)]->font();
        small.setPixelSize(10);
        LvCheck1[size_t(i)]->setFont(small);
    }
    // Controls that Tab passes over.
    for (LvChoice* c : LvCheck1)
        for (int k = 0; k < c->itemCount(); ++k)
            c->button(k)->setFocusPolicy(Qt::ClickFocus);
    // ClickFocus lacks the Tab bit that setTabOrder() tests, so these buttons and the check items
    // above drop out of the chain. The policies must therefore be set before the chain is built.
    for (QPushButton* b : SSCommand3)
        b->setFocusPolicy(Qt::ClickFocus);
    // Only the print button is taken out; the other three of this row stay within reach of Tab.
    SSCommand1[3]->setFocusPolicy(Qt::ClickFocus);

    // Each control hands its value into the snapshot before its own rule runs.
    followValues();
    // One handler per event of each control array, with the index.
    for (size_t i = 0; i < imText1.size(); ++i) {
        // Qt calls the slots of a signal in the order they were connected. With followValues()
        // above, the snapshot already holds the new value when this rule reads it. The index is
        // copied, as the loop variable is gone by then.
        connect(imText1[i], &ImText::Change, this, [this, i] { imText1_Change(int(i)); });
        // Change reports values only; focus, key and mouse events reach the screen through its
        // event filter.
        imText1[i]->installEventFilter(this);
    }
    for (size_t i = 0; i < imText2.size(); ++i) {
        connect(imText2[i], &ImText::Change, this, [this, i] { imText2_Change(int(i)); });
        imText2[i]->installEventFilter(this);
    }
    connect(ImText3, &ImText::Change, this, [this] { ImText3_Change(); });
    ImText3->installEventFilter(this);
    for (size_t i = 0; i < imDate1.size(); ++i) {
        connect(imDate1[i], &ImDate::Change, this, [this, i] { imDate1_Change(int(i)); });
        imDate1[i]->installEventFilter(this);
    }
    for (size_t i = 0; i < ImDate2.size(); ++i) {
        connect(ImDate2[i], &ImDate::Change, this, [this, i] { ImDate2_Change(int(i)); });
        ImDate2[i]->installEventFilter(this);
    }
    connect(ImTime2, &ImTime::Change, this, [this] { ImTime2_Change(); });
    ImTime2->installEventFilter(this);
    // ImNumber3 gets neither a handler nor a filter in this method.
    connect(imNumber2, &ImNumber::Change, this, [this] { imNumber2_Change(); });
    imNumber2->installEventFilter(this);
    // The choices take the focus in their items.
    for (LvChoice* c : LvCheck1)
        for (int k = 0; k < c->itemCount(); ++k)
            c->button(k)->installEventFilter(this);
    // The click rule hangs on the choice's Change signal and not on a mouse event.
    connect(LvChoice1, &LvChoice::Change, this, [this] { LvChoice1_Click(); });
    for (int k = 0; k < LvChoice1->itemCount(); ++k)
        LvChoice1->button(k)->installEventFilter(this);
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        if (ImNumber1[i]) {
            // The test above is needed because slots 0 and 17 to 19 of this array have no box in
            // kNumber1 and may be null.
            connect(ImNumber1[i], &ImNumber::Change, this, [this, i] { ImNumber1_Change(int(i)); });
            ImNumber1[i]->installEventFilter(this);
        }
    for (size_t i = 0; i < LvCheck1.size(); ++i)
        connect(LvCheck1[i], &LvChoice::Change, this, [this, i] { LvCheck1_Click(int(i)); });
    for (size_t i = 0; i < CSComboBox1.size(); ++i) {
        connect(CSComboBox1[i], &CSComboBox::Change, this, [this, i] { CSComboBox1_Change(int(i)); });
        CSComboBox1[i]->installEventFilter(this);
    }
    // The command buttons show the focus and take Enter through the shared control; the screen watches
    // their focus for its help lines.
    auto* focus = new ButtonFocusColour(this);
    for (size_t i = 0; i < SSCommand1.size(); ++i) {
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(int(i)); });
        SSCommand1[i]->installEventFilter(this);
        focus->watch(SSCommand1[i]);
    }
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    SSCommand2->installEventFilter(this);
    focus->watch(SSCommand2);
    for (size_t i = 0; i < SSCommand3.size(); ++i) {
        connect(SSCommand3[i], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(int(i)); });
        // These two buttons show the focus, but the screen does not filter their events, so no
        // focus rule of the screen runs for them.
        focus->watch(SSCommand3[i]);
    }
}

// Collects every control with a tab number, sorts by it and links neighbours. It must run after
// the controls are built and their focus policies set, and it can be run again to move the car
// name.
void DoitForm::setTabOrder(bool carNameFirst)
{
    // The key is a double so that a control can be put between two whole table numbers: 13.5 falls
    // after 13 and before 14 without renumbering.
    QVector<QPair<double, QWidget*>> order;
    // The search goes through all levels, so controls on the picture are found too. Inner parts of
    // a control have no tab number and fall out at the next test.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant tab = w->property("tab");
        // A negative number in the table keeps a control out of the chain.
        if (!tab.isValid() || tab.toInt() < 0)
            continue;
        // The chain links what Tab can reach: a control's focus proxy (the first item of a choice),
        // nothing that Tab passes over.
        QWidget* stop = w->focusProxy() ? w->focusProxy() : w;
        if (!(stop->focusPolicy() & Qt::TabFocus))
            continue;
        double at = tab.toInt();
        // The car name can come before the model designation and classification numbers.
        if (carNameFirst && w == imText1[8])
            at = 13.5;
        order.push_back({at, stop});
    }
    // Only the numbers are compared, and std::sort promises no order for equal ones, so two stops
    // must not share a number if their order matters.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links run from front to back, as Qt puts the second widget right behind the first: for a, b,
    // c it links a to b, then b to c. With fewer than two stops nothing is linked.
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1].second, order[k].second);
}

int DoitForm::twipsX(const QWidget* w) const
{
    // The corner is mapped through all parents, so a control on the picture or in a panel still
    // gets its place on the screen. The widget must be a descendant of this screen. The result is
    // a whole multiple of kPixelTwips, so it can differ from the table's figure by the remainder
    // lost in pixels().
    return w->mapTo(this, QPoint(0, 0)).x() * kPixelTwips;
}

int DoitForm::twipsY(const QWidget* w) const
{
    // Measured from the same corner as twipsX(), with the same rounding.
    return w->mapTo(this, QPoint(0, 0)).y() * kPixelTwips;
}

void DoitForm::setPicture(QPushButton* button, const QString& file)
{
    // An empty name removes the picture. A file that cannot be loaded gives a null pixmap and so a
    // button without a picture, with no error. The folder comes from set_, so the settings must be
    // loaded before the first call.
    button->setIcon(file.isEmpty() ? QIcon() : QIcon(QPixmap(Picture_Path(set_.BmpDir, file))));
    // Qt shrinks a larger picture to this size but does not enlarge a smaller one.
    button->setIconSize(QSize(24, 24));
}

} // namespace lm::intake
