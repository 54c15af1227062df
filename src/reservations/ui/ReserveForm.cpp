/*
 * Keeps one booking's widgets and the snapshot e_ in step while the entry rules work on the
 * snapshot. An event reaches eventFilter or a Change signal, read() copies the widgets into e_, a
 * rule changes e_, and apply() writes the result back before any focus move or close is carried
 * out. Three flags hold this together: applying_ mutes signals caused by apply(), busy_ mutes
 * events raised while a rule or a code list is running, and closing_ stops most handlers once the
 * end is decided. Form_Load queues Form_Activate, which opens the entry from the handover, so
 * prepare() has to come before that. Form_Unload then opens the screen that called this one.
 */
#include "reservations/ui/ReserveForm.h"

#include "base/files.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/button_focus.h"
#include "controls/date_forms.h"
#include "controls/focus_return.h"
#include "controls/form_helpers.h"
#include "controls/plate_entry.h"
#include "controls/value_entry.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "reservations/reserve_print.h"
#include "reservations/ui/reserve_chain.h"
#include "settings/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reservations
{

namespace
{

// The blue part sits in the highest of the three bytes, the reverse of Qt's 0xRRGGBB: 0xC0 is 192,
// with green and red at zero.
constexpr quint32 kFocusBack = 0xC00000; // RGB(0, 0, 192)
constexpr quint32 kWhite = 0xFFFFFF, kBlack = 0x000000;

const QString kCodeTip =
    QStringLiteral("変更する必要があればﾏｳｽをｸﾘｯｸするか↓ｷｰを押して下さい｡ﾘｽﾄが表示されます｡");

// The check box and the buttons keep their own colours when they take and leave the focus.
bool isButton(const ReserveField& f)
{
    return f.array == ReserveControl::SSCheck1 || f.array == ReserveControl::SSCommand1;
}

// Decides for the Down key, the mouse release and CodeField_Open alike whether a box has a code
// list. Text index -1, which stands for a control that is no text box, gives false as long as no
// index constant is negative.
bool isCodeField(int index)
{
    return index == kOffice || index == kWorkKind || index == kArrival || index == kCarName ||
           index == kStaff;
}

struct CodeList {
    const char16_t* kind;
    const char16_t* title;
};

// The reception staff list is the default branch, so any index without a case of its own would get
// it too. CodeField_Open therefore tests isCodeField() before it calls this.
CodeList codeListOf(int index)
{
    switch (index) {
    case kOffice:
        return {u"支局名", u"支局名"};
    case kWorkKind:
        return {u"予約検査", u"検査の種類"};
    case kArrival:
        return {u"入庫方法", u"入庫方法"};
    case kCarName:
        return {u"車名", u"車名"};
    default:
        return {u"受付者", u"受付者"};
    }
}

// The postal-code lookup dialog over the data folder's postal table.
std::pair<QString, QString> dialogLookup(QWidget* owner, const QString& address, const QString& postal)
{
    // The address goes in twice, as the text to search and as the starting result. A run that
    // changes neither Address nor PostalCode thus hands back what came in, and the caller needs no
    // separate cancelled case.
    PostalLookupDialog d(owner);
    if (QWidget* main = owner ? owner->window() : nullptr) {
        // The dialog takes its frame in units of 1/15 pixel: a main window 1000 pixels wide is
        // passed as 15000. Without an owner the frame keeps the dialog's own values.
        d.FrameWidth = main->width() * 15;
        d.FrameHeight = main->height() * 15;
    }
    d.SearchAddress = address;
    d.Address = address;
    d.PostalCode = postal;
    d.Run(1);
    return {d.Address, d.PostalCode};
}

} // namespace

ReserveForm::ReserveForm() : Screen(ScreenId::ReserveForm)
{
    togglesMenus = false;
    guardsEntries = true;
    setWindowTitle(QStringLiteral("予約登録"));
    // Held as a replaceable function and handed to the rules at each call, so another lookup put
    // in later takes effect from the next rule on. The captured form becomes the owner of the
    // dialog.
    postalLookup = [this](const QString& a, const QString& p) { return dialogLookup(this, a, p); };
    // The array index is the identity of a box: the rules, the length table and the object names
    // use the same number, and the Change handler carries its own copy of it. The event filter is
    // what brings focus, key and mouse events to this form.
    for (int i = 0; i < 21; ++i) {
        imText1[size_t(i)] = new ImText(this);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        imText1[size_t(i)]->installEventFilter(this);
        connect(imText1[size_t(i)], &ImText::Change, this, [this, i] { textChanged(i); });
    }
    ValueEntry_Guard(imText1[kReqPostal], ValueKind::PostCode, QStringLiteral("郵便番号"));
    ValueEntry_Guard(imText1[kReqPhone], ValueKind::Phone, QStringLiteral("電話番号"));
    ValueEntry_Guard(imText1[kMail], ValueKind::MailAddress, QStringLiteral("E-MAIL"));
    // Limits in order of the text index, so box 0 takes 8 and box 20 takes 4. A box added or moved
    // needs its entry moved here as well, or its neighbours get the wrong limit.
    const int bytes[21] = {8, 3, 2, 4, 20, 12, 60, 12, 80, 8, 20, 60, 12, 80, 5, 30, 20, 20, 80, 60, 4};
    for (int i = 0; i < 21; ++i)
        imText1[size_t(i)]->setMaxLength(bytes[i]);
    // The names and addresses go to the job's customer at its intake and print from there; the office goes
    // into the registration number.
    for (const auto& [i, box] : {std::pair{kOffice, print::Box::OfficeName},
                                 {kReqName, print::Box::CustomerName},
                                 {kUserName, print::Box::CustomerName},
                                 {kReqAddr, print::Box::CustomerAddress},
                                 {kUserAddr, print::Box::CustomerAddress}})
        BoxEntry_Take(imText1[size_t(i)], box);
    for (int i : {kModelNo, kClassCode})
        imText1[size_t(i)]->setFormat(QStringLiteral("9"));
    PlateEntry_Shape(imText1[kOffice], imText1[kClassNo], imText1[kKana], imText1[kNumber]);
    for (int i = 0; i < 3; ++i) {
        imDate1[size_t(i)] = new ImDate(this);
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        imDate1[size_t(i)]->installEventFilter(this);
        // A changed date is copied into the snapshot but starts no rule, unlike a changed text.
        // The applying_ test matters because apply() sets the widgets one by one: reading back
        // halfway would overwrite snapshot values not yet shown.
        connect(imDate1[size_t(i)], &ImDate::Change, this, [this] {
            if (!applying_)
                read();
        });
    }
    DateForm_Apply(imDate1[kPlannedDay], DateKind::Day);
    // Month is just the starting form; apply() switches this field between month and year as the
    // snapshot's FirstRegYearOnly says.
    DateForm_Apply(imDate1[kFirstReg], DateKind::Month);
    DateForm_Apply(imDate1[kExpiry], DateKind::Day);
    imTime1 = new ImTime(this);
    imTime1->setObjectName(QStringLiteral("imTime1"));
    imTime1->setDisplayFormat(QStringLiteral("hh時nn分"));
    imTime1->installEventFilter(this);
    ImNumber1 = new ImNumber(this);
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    ImNumber1->setProperty("Tag", QStringLiteral("走行距離"));
    ImNumber1->setDisplayFormat(QStringLiteral("######0 km"));
    // A mileage holds no sign (a minus is refused as it is typed); values past the limit are told off on
    // leaving.
    ImNumber1->setRange(0, 99999999);
    ImNumber1->installEventFilter(this);
    connect(ImNumber1, &ImNumber::Change, this, [this] {
        if (applying_)
            return;
        read();
    });
    SSCheck1 = new QCheckBox(QStringLiteral("要"), this);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck1->installEventFilter(this);

    // Tool tips of the fields.
    for (int i : {kOffice, kWorkKind, kArrival, kCarName, kStaff})
        imText1[size_t(i)]->setToolTip(kCodeTip);
    imText1[kNumber]->setToolTip(
        QStringLiteral("ﾅﾝﾊﾞｰﾌﾟﾚｰﾄの一連指定番号を入力して下さい｡一連指定番号は1桁から4桁の範囲です｡"));
    imText1[kKana]->setToolTip(
        QStringLiteral("ﾅﾝﾊﾞｰﾌﾟﾚｰﾄのかな部分を入力して下さい｡駐留軍人軍属私有車両等の登録も出来ます｡"));
    imText1[kClassNo]->setToolTip(QStringLiteral("ﾅﾝﾊﾞｰﾌﾟﾚｰﾄの種別分類番号を入力して下さい｡種別分類番号は1桁"
                                                 "から3桁の範囲です｡自動二輪車等で種別分類番号"
                                                 "の無い車両の場合は省略が出来ます｡"));
    imDate1[kExpiry]->setToolTip(
        QStringLiteral("更新前の車検満了日を指定して下さい。但し閏年の2月28日は受け付けません。"));
    imText1[kClassCode]->setToolTip(QStringLiteral("類別区分番号を４桁または３桁で入力して下さい｡"));
    imText1[kModelNo]->setToolTip(QStringLiteral("型式指定番号を５桁または４桁で入力して下さい｡"));
    imDate1[kPlannedDay]->setToolTip(QStringLiteral(
        "最初にＨキーを押して下さい｡　日付は2桁の数字で入力します｡　例:平成１２年１月１５日なら [H120115]"));
    imTime1->setToolTip(QStringLiteral("時刻は2桁の数字で入力します｡　例:９時２０分なら [0920]"));
    for (int i : {kReqCode, kUserCode})
        imText1[size_t(i)]->setToolTip(QStringLiteral("住所またはﾃﾞｨｰﾗｰｺｰﾄﾞを入力して下さい｡住所ｺｰﾄﾞは8桁また"
                                                      "は11桁､ﾃﾞｨｰﾗｰｺｰﾄﾞは4桁です｡4桁の前には必ず D "
                                                      "または d を入力して下さい｡"));

    auto* layout = new QVBoxLayout(this);
    const auto box = [this](const QString& title) { return new QGroupBox(title, this); };
    auto* row1 = new QHBoxLayout;
    auto* plate = box(QStringLiteral("自動車登録番号"));
    auto* plateRow = new QHBoxLayout(plate);
    // The boxes were made as children of the form; adding them to a group's layout hands them over
    // to the group box. Pointers, object names and event filters stay valid, so the rest of the
    // class need not know where a box is placed.
    for (int i : {kOffice, kClassNo, kKana, kNumber}) {
        plateRow->addWidget(imText1[size_t(i)]);
        imText1[size_t(i)]->setFixedWidth(i == kOffice ? 90 : i == kNumber ? 60 : 46);
    }
    row1->addWidget(plate);
    auto* work = box(QStringLiteral("検査種類"));
    (new QHBoxLayout(work))->addWidget(imText1[kWorkKind]);
    row1->addWidget(work);
    auto* planned = box(QStringLiteral("入庫予定日/予定時刻"));
    auto* plannedRow = new QHBoxLayout(planned);
    plannedRow->addWidget(imDate1[kPlannedDay]);
    plannedRow->addWidget(imTime1);
    row1->addWidget(planned);
    auto* arrival = box(QStringLiteral("入庫方法"));
    (new QHBoxLayout(arrival))->addWidget(imText1[kArrival]);
    row1->addWidget(arrival);
    auto* loan = box(QStringLiteral("代車"));
    (new QHBoxLayout(loan))->addWidget(SSCheck1);
    row1->addWidget(loan);
    layout->addLayout(row1);

    // Lays out label and box pairs, three to a row. The column steps 0, 2, 4 and wraps at 6, so
    // the sixth pair of the first group, E-Mail, ends up in row 1 with its label in column 4 and
    // its box in column 5.
    const auto person = [&](const QString& title,
                            std::initializer_list<std::pair<const char16_t*, int>> fields) {
        auto* b = box(title);
        auto* g = new QGridLayout(b);
        int col = 0, row = 0;
        for (const auto& [label, index] : fields) {
            g->addWidget(new QLabel(QString::fromUtf16(label), b), row, col);
            g->addWidget(imText1[size_t(index)], row, col + 1);
            col += 2;
            if (col >= 6) {
                col = 0;
                ++row;
            }
        }
        layout->addWidget(b);
    };
    person(QStringLiteral("依頼者"), {{u"氏名又は名称", kReqName},
                                      {u"住所コード", kReqCode},
                                      {u"住所", kReqAddr},
                                      {u"郵便番号", kReqPostal},
                                      {u"電話番号", kReqPhone},
                                      {u"E-Mail", kMail}});
    person(QStringLiteral("使用者"),
           {{u"氏名又は名称", kUserName}, {u"住所コード", kUserCode}, {u"住所", kUserAddr}});

    auto* row4 = new QHBoxLayout;
    // The one-row counterpart of person(): a titled group holding its widgets side by side, added
    // to the row the caller is filling.
    const auto single = [&](QHBoxLayout* row, const QString& title, std::initializer_list<QWidget*> widgets) {
        auto* b = box(title);
        auto* l = new QHBoxLayout(b);
        for (QWidget* w : widgets)
            l->addWidget(w);
        row->addWidget(b);
    };
    single(row4, QStringLiteral("初度登録"), {imDate1[kFirstReg]});
    single(row4, QStringLiteral("有効期間の満了日"), {imDate1[kExpiry]});
    single(row4, QStringLiteral("走行距離"), {ImNumber1});
    single(row4, QStringLiteral("型式指定･類別区分"), {imText1[kModelNo], imText1[kClassCode]});
    layout->addLayout(row4);
    auto* row5 = new QHBoxLayout;
    single(row5, QStringLiteral("車名"), {imText1[kCarName]});
    single(row5, QStringLiteral("型式"), {imText1[kModel]});
    single(row5, QStringLiteral("予約受付者"), {imText1[kStaff]});
    // The memo is kept whole, but the list of bookings prints its head only: said beside the box.
    auto* memoPrints = new QLabel(QStringLiteral("※一覧表には先頭%1文字まで印字").arg(kListTextChars), this);
    memoPrints->setObjectName(QStringLiteral("MemoPrints"));
    single(row5, QStringLiteral("メモ"), {imText1[kMemo], memoPrints});
    layout->addLayout(row5);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* focusColour = new ButtonFocusColour(this);
    // Index 0 registers and index 1 abandons, the same meaning SSCommand1_Click and the event
    // filter give them. The first caption is provisional, since Form_Activate replaces it with the
    // one the entry rule chose.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("予約登録") : QStringLiteral("中断"), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(b);
        b->installEventFilter(this);
        SSCommand1[size_t(i)] = b;
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Tab goes the way Enter goes, not the order the boxes were made in (dates after all the texts).
    const std::vector<ReserveField>& order = Entry_FocusOrder();
    // Each step links a field to the one before it, hence the start at 1; an order of one field or
    // none links nothing. This has to stay after the layout code, when all the widgets exist and
    // belong to the same window.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(widgetOf(order[i - 1]), widgetOf(order[i]));
    setTabOrder(SSCommand1[0], SSCommand1[1]);
}

void ReserveForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const char16_t* pictures[2] = {u"登録.gif", u"中断.gif"};
    // Picture_Path gives an empty string when there is no picture to use, and the button then
    // stays with its text alone.
    for (int i = 0; i < 2; ++i)
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(pictures[i])); !f.isEmpty())
            SSCommand1[size_t(i)]->setIcon(QIcon(f));
    firstActivation_ = true;
    // Queued so that loading has returned to the event loop before the opening rule runs, as that
    // rule may show messages, move the focus or end the screen.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// Placement is done on every activation, the opening of the entry on the first one. The closing_
// test covers a queued activation that arrives after the screen has already begun to close.
void ReserveForm::Form_Activate()
{
    placeInArea(4);
    if (!firstActivation_ || closing_)
        return;
    // Cleared before the rule runs: an activation that comes in while the rule has a message in
    // front must not start the entry a second time.
    firstActivation_ = false;
    // A fresh entry in the mode the screen was handed.
    e_ = ReserveEntry{};
    runToEnd([this] { return Entry_Open(e_, handover_); });
    // Captions and tips are taken from the snapshot after the opening rule, which fills them for a
    // new booking or a correction. apply() does not carry them, so they stay as set here.
    setWindowTitle(e_.f.Caption);
    SSCommand1[0]->setText(e_.f.Button0Caption);
    SSCommand1[0]->setToolTip(e_.f.Button0Tip);
    SSCommand1[1]->setToolTip(e_.f.Button1Tip);
}

// Compares pointers, so any watched object may be passed in. The -1 for dates, time, mileage,
// check box and buttons is what the callers use to tell those apart from text boxes.
int ReserveForm::textIndexOf(const QObject* o) const
{
    for (int i = 0; i < 21; ++i)
        if (imText1[size_t(i)] == o)
            return i;
    return -1;
}

// Translates a widget into the name the rules use, the reverse of widgetOf(). An empty result
// makes eventFilter hand the event straight to the base class.
std::optional<ReserveField> ReserveForm::fieldOf(const QObject* o) const
{
    if (const int i = textIndexOf(o); i >= 0)
        return TextBox(i);
    for (int i = 0; i < 3; ++i)
        if (imDate1[size_t(i)] == o)
            return DateBox(i);
    if (o == imTime1)
        return ReserveField{ReserveControl::imTime1, 0};
    if (o == ImNumber1)
        return ReserveField{ReserveControl::ImNumber1, 0};
    if (o == SSCheck1)
        return ReserveField{ReserveControl::SSCheck1, 0};
    for (int i = 0; i < 2; ++i)
        if (o == SSCommand1[size_t(i)])
            return ReserveField{ReserveControl::SSCommand1, i};
    return std::nullopt;
}

// An empty field becomes a null pointer, which lets callers take a rule's optional request and
// test it in one step.
QWidget* ReserveForm::widgetOf(const std::optional<ReserveField>& field) const
{
    return field ? control(*field) : nullptr;
}

// Takes over text and Tag but not Locked, which belongs to the rules and travels in the other
// direction. It has to run before a rule, or the rule decides on old values.
void ReserveForm::read()
{
    EntryFields& f = e_.f;
    for (int i = 0; i < 21; ++i) {
        f.imText1[size_t(i)].Text = imText1[size_t(i)]->text();
        f.imText1[size_t(i)].Tag = imText1[size_t(i)]->Tag();
    }
    // An empty date box gives an invalid QDate, and that is how the snapshot says no date.
    for (int i = 0; i < 3; ++i)
        f.imDate1[size_t(i)] = imDate1[size_t(i)]->Value().toDate();
    // Time and mileage use an empty optional for nothing entered, so midnight and 0 km remain real
    // values.
    const QVariant t = imTime1->Value();
    f.imTime1 = t.isNull() ? std::nullopt : std::optional<QTime>(t.toTime());
    const QVariant n = ImNumber1->Value();
    f.ImNumber1 = n.isNull() ? std::nullopt : std::optional<qint64>(qint64(n.toDouble()));
    f.SSCheck1 = SSCheck1->isChecked();
}

// Writes the whole snapshot back, including what the rule did not touch. applying_ is up
// throughout, so the Change signals this causes start neither read() nor another rule.
void ReserveForm::apply()
{
    applying_ = true;
    const EntryFields& f = e_.f;
    for (int i = 0; i < 21; ++i) {
        ImText* w = imText1[size_t(i)];
        // A text that already matches is not set again, which leaves the cursor alone in the box
        // being typed in. Tag and lock are set regardless.
        const EntryTextField& v = f.imText1[size_t(i)];
        if (w->text() != v.Text)
            w->setText(v.Text);
        w->setTag(v.Tag);
        w->setReadOnly(v.Locked);
        // A locked box also refuses the focus, so that neither Tab nor a click stops in a field
        // that cannot be changed.
        w->setFocusPolicy(v.Locked ? Qt::NoFocus : Qt::StrongFocus);
    }
    // The kana box shows its lock by the button colour. While it has the focus its colours are
    // left alone, because focusIn() has put the focus colours there and focusOut() will replace
    // them.
    if (!imText1[kKana]->hasFocus())
        Ctl_ForceColors(imText1[kKana],
                        f.imText1[kKana].Locked ? vbColorOf(palette().color(QPalette::Button)) : kWhite,
                        kBlack);
    // Compared as dates first: an empty box and an invalid snapshot date count as equal, so an
    // empty field is not written again.
    for (int i = 0; i < 3; ++i)
        if (imDate1[size_t(i)]->Value().toDate() != f.imDate1[size_t(i)])
            imDate1[size_t(i)]->setValue(f.imDate1[size_t(i)].isValid() ? QVariant(f.imDate1[size_t(i)])
                                                                        : QVariant());
    DateForm_Apply(imDate1[kFirstReg], f.FirstRegYearOnly ? DateKind::Year : DateKind::Month);
    imTime1->setValue(f.imTime1 ? QVariant(*f.imTime1) : QVariant());
    ImNumber1->setValue(f.ImNumber1 ? QVariant(double(*f.ImNumber1)) : QVariant());
    SSCheck1->setChecked(f.SSCheck1);
    applying_ = false;
}

// Wraps a rule that cannot end the screen as one whose outcome is to stay, so both kinds share the
// same sequence of steps.
void ReserveForm::run(const std::function<void()>& rule)
{
    runToEnd([&rule] {
        rule();
        return ScreenOutcome<>::stay();
    });
}

// The order is fixed: clear old requests, run the rule, show its fields, then beep, close or move
// the focus. Showing comes before closing so the fields are up to date when the outcome is carried
// out, and a closing outcome skips the focus move.
void ReserveForm::runToEnd(const std::function<ScreenOutcome<>()>& rule)
{
    // While this is up, a focus change caused by a message of the rule starts no other rule, and
    // text changes are ignored.
    busy_ = true;
    // Focus and beep requests outlive a rule in the snapshot; without the reset, one left by an
    // earlier rule would be acted on again here.
    e_.s.FocusRequest.reset();
    e_.s.Beep = false;
    const ScreenOutcome<> outcome = rule();
    apply();
    busy_ = false;
    if (e_.s.Beep)
        prompter().beep();
    // The entry rules close after storing the booking or when it cannot go on: no question.
    if (applyOutcome(outcome))
        return;
    // After what brought the rule on (a code list or a message closing) has given the focus back.
    if (QWidget* w = widgetOf(e_.s.FocusRequest)) {
        // Set at once and once more from the event loop, so the request still wins if a closing
        // list or message puts the focus elsewhere in between. The widget is the timer's context,
        // which drops the second call if the widget is gone. busy_ is already down, so the move
        // can run focusIn() normally.
        w->setFocus();
        QTimer::singleShot(0, w, [w] { w->setFocus(); });
    }
}

void ReserveForm::closeByOutcome()
{
    // The entries are declared saved before the close is queued, since an outcome of the rules is
    // meant to end the screen without asking about them.
    entriesSaved();
    closeScreen();
}

// The first request wins and later ones do nothing. The close itself waits for the event loop, so
// a handler still on the stack can finish while the form exists, and from here on closing_ keeps
// focus changes from starting rules.
void ReserveForm::closeScreen()
{
    if (closing_)
        return;
    closing_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

void ReserveForm::textChanged(int index)
{
    // applying_ covers texts written by apply(), busy_ those written while a rule or a code list
    // runs. Without the two tests a rule that changes a text would set off itself or another one.
    if (applying_ || busy_)
        return;
    read();
    run([this, index] { Entry_TextChange(e_, index); });
}

// Opens the list under the box, lets it fill the box, and then runs a single rule for the result,
// whether something was taken or not.
void ReserveForm::CodeField_Open(int index)
{
    if (!isCodeField(index) || closing_)
        return;
    read();
    const CodeList list = codeListOf(index);
    ImText* field = imText1[size_t(index)];
    // The lower left corner of the box in screen pixels. The list wants 1/15 pixel units, so x =
    // 200 is passed as 3000.
    const QPoint at = field->mapToGlobal(QPoint(0, field->height()));
    e_.s.CodeListReturn = true;
    // The list is given the box itself to fill; busy_ keeps the resulting Change signal and the
    // focus moves from running rules on a half-finished choice. The read() afterwards picks up
    // text and Tag together.
    busy_ = true;
    // The code is the first five characters of the Tag without the blanks around it: a Tag that
    // starts with "12   " gives "12", and an empty Tag gives an empty code.
    const QString current = field->Tag().left(5).trimmed();
    const bool taken =
        CodeField_Select(host().codeLists, at.x() * 15, at.y() * 15, QString::fromUtf16(list.title),
                         QString::fromUtf16(list.kind), current, field);
    busy_ = false;
    read();
    run([this, index, taken] { Entry_CodeListClosed(e_, index, taken); });
}

// Does the late leaving of the previous field first, then colours the new one and runs its entry
// rule. Fields other than text boxes get the colour but no rule.
void ReserveForm::focusIn(const ReserveField& name)
{
    if (busy_ || closing_)
        return;
    QWidget* w = widgetOf(name);
    if (!w)
        return;
    // A field left while a list or a message was in front is left now that another one takes the focus.
    if (current_ && *current_ != name) {
        // Copied because name and current_ are used by reference: focusOut() empties current_
        // while it still needs the field's name.
        const ReserveField left = *current_; // focusOut clears current_
        focusOut(left);
    }
    current_ = name;
    if (name == DateBox(kPlannedDay) || name == DateBox(kFirstReg) || name == DateBox(kExpiry))
        DateEditing = true;
    if (name.array == ReserveControl::imTime1)
        TimeEditing = true;
    if (!isButton(name))
        Ctl_ForceColors(w, kFocusBack, kWhite);
    const int index = textIndexOf(w);
    if (index < 0)
        return;
    read();
    // This rule does not go through runToEnd(): it states its wishes in PassFocusTo and
    // ListToOpen, and moving the focus at once would interfere with the change still being
    // delivered. FocusRequest and Beep are left as they are.
    busy_ = true;
    Entry_FocusIn(e_, index);
    apply();
    busy_ = false;
    // What the entry asks is done once the focus change under way has settled.
    if (QWidget* next = widgetOf(std::exchange(e_.s.PassFocusTo, std::nullopt)))
        QTimer::singleShot(0, next, [next] { next->setFocus(); });
    // std::exchange takes the request and clears it, so it is carried out once.
    if (const std::optional<int> list = std::exchange(e_.s.ListToOpen, std::nullopt))
        QTimer::singleShot(0, this, [this, list] {
            // The focus may have moved on before the timer fires, and a list must not open for a
            // box that was already left.
            if (imText1[size_t(*list)]->hasFocus())
                CodeField_Open(*list);
        });
}

// Restores the colours and runs the leave rule. Text boxes and the mileage have one; dates, the
// time, the check box and the buttons end without a rule.
void ReserveForm::focusOut(const ReserveField& name)
{
    QWidget* w = widgetOf(name);
    if (!w || closing_)
        return;
    // Cleared before the busy_ test, so a field left while a rule is running does not count as
    // still waiting to be left.
    if (current_ == name)
        current_.reset();
    if (!isButton(name))
        Ctl_ForceColors(w, Entry_LeaveBackColour(e_, name), kBlack);
    DateEditing = false;
    TimeEditing = false;
    if (busy_)
        return;
    read();
    if (w == ImNumber1) {
        // An empty mileage counts as 0 and passes. The box itself accepts up to 99999999, so
        // 12345678 can be typed, and here it exceeds 9999999 and runs the out-of-range rule,
        // unless the pointer is over the cancel button.
        const qint64 v = e_.f.ImNumber1.value_or(0);
        if (!e_.s.CancelArmed && v > 9999999)
            run([this, v] { Entry_MileageOutOfRange(e_, v); });
        return;
    }
    const int index = textIndexOf(w);
    if (index >= 0)
        runToEnd([this, index] { return Entry_TextLeave(e_, index, postalLookup); });
}

// The requester's address runs a rule of its own, the memo leads to the register button, and other
// fields follow Entry_NextField. When that names no field the focus stays where it is.
void ReserveForm::enterPressed(const ReserveField& name)
{
    if (name == TextBox(kReqAddr)) {
        read();
        run([this] { Entry_AddressEnter(e_, postalLookup); });
        return;
    }
    if (name == TextBox(kMemo)) {
        SSCommand1[0]->setFocus();
        return;
    }
    if (QWidget* next = widgetOf(Entry_NextField(e_, name)))
        next->setFocus();
}

// Sorts the events of the watched controls into focusIn, focusOut, enterPressed and
// CodeField_Open. Cases that break also pass the event on to the base class; a return of true
// keeps it from the widget.
bool ReserveForm::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<ReserveField> field = fieldOf(watched);
    if (!field)
        return Screen::eventFilter(watched, event);
    const ReserveField name = *field;
    switch (event->type()) {
    case QEvent::FocusIn:
        // A click gives the focus before the press arrives: the release opens the list of a code field.
        e_.s.CodeListByMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
                               isCodeField(textIndexOf(watched));
        // The focus a code list, a message or the screen's frame gives back to the field it was taken from
        // enters nothing: the list closed with nothing chosen would otherwise open again at once.
        if (!Focus_Passes(watched, event))
            focusIn(name);
        break;
    case QEvent::FocusOut:
        // A code list or a message in front, or a click beside the fields, does not leave the field.
        if (!Focus_Passes(watched, event))
            focusOut(name);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int index = textIndexOf(watched);
        // Enter on a button is not treated as a step to the next field, so the button and the base
        // class deal with it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (name.array == ReserveControl::SSCommand1)
                break;
            // Dates, the time and the mileage take what was typed before the focus moves on.
            if (index < 0) {
                QTimer::singleShot(0, this, [this, name] { enterPressed(name); });
                break;
            }
            // The text box does not see the key: the move to the next field is all Enter does
            // here.
            enterPressed(name);
            return true;
        }
        if (key == Qt::Key_Down && index >= 0) {
            // In the requester's address, Down runs the address rule with the postal lookup
            // instead of opening a code list.
            if (index == kReqAddr) {
                read();
                run([this] { Entry_AddressDown(e_, postalLookup); });
                return true;
            }
            if (isCodeField(index)) {
                CodeField_Open(index);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (const int index = textIndexOf(watched); index >= 0 && isCodeField(index)) {
            // Queued so the box has dealt with the release before the list comes up in front of
            // it. The mouse mark set on focus-in is cleared first, as the click it stood for is
            // used up.
            QTimer::singleShot(0, this, [this, index] {
                e_.s.CodeListByMouse = false;
                CodeField_Open(index);
            });
        } else if (watched == SSCommand1[1]) {
            // The filter runs ahead of the button, so the mark is already down when the click is
            // emitted and later field rules can speak again.
            e_.s.CancelArmed = false;
        }
        break;
    case QEvent::Enter:
        // The pointer on 中断 before the field it leaves: no field rule speaks up on the way out.
        if (watched == SSCommand1[1])
            e_.s.CancelArmed = true;
        break;
    case QEvent::Leave:
        // The pointer went off the button, so leaving a field counts as ordinary again.
        if (watched == SSCommand1[1])
            e_.s.CancelArmed = false;
        break;
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

void ReserveForm::SSCommand1_Click(int index)
{
    // The close is queued, so a second click can still arrive before the screen goes; it must not
    // register or ask again.
    if (closing_)
        return;
    if (index == 1) {
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            applyOutcome(ScreenOutcome<>::close());
        return;
    }
    // A postal code, phone or mail address left incomplete is said under its box; nothing is saved.
    if (ValueEntry_RefuseUnwhole(this))
        return;
    // Read after the check of incomplete values, so the rule stores what the boxes hold at this
    // moment. The rule's outcome then either closes the screen or leaves it open with a focus
    // request.
    read();
    runToEnd([this] { return Entry_Register(e_, env::today()); });
}

void ReserveForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set here too, for closes that did not come through closeScreen(); focus changes during the
    // teardown then start no rule.
    closing_ = true;
    // The caller noted in the handover decides the way back: the day schedule, or the status list
    // for any other value. The handover goes along, so the opener can find its own state in it
    // again.
    if (handover_.ReserveFormCaller == EntryCaller::Schedule)
        ReserveChain_Open(this, Screen_Opening<ScreenId::ScheduleForm>(handover_));
    else
        ReserveChain_Open(this, Screen_Opening<ScreenId::ReserveListForm>(handover_));
}

} // namespace lm::reservations
