/*
 * Builds the two-tab settings screen, fills it from the holiday settings and hands what the clerk
 * enters to the flow functions. The state they share is snap_: the name lists being edited, the
 * values as first shown, what to show again after a command and where closing leads. Form_Load
 * raises snap_.firstActivation and queues Form_Activate, which fills the fields and lowers it;
 * until then the change handlers stay quiet. Commands of the first tab mostly go through
 * applyOutcome, and reloadShown redraws from snap_.again. The second tab edits the lists in snap_
 * until they are registered.
 */
#include "reservations/ui/HolidaySetForm.h"

#include "base/files.h"
#include "base/focus_passing.h"
#include "base/messages.h"
#include "controls/BusinessCalendarWidget.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/holiday_settings.h"
#include "reservations/reserve_slots.h"
#include "reservations/ui/calendar_view.h"
#include "reservations/ui/reserve_chain.h"
#include "settings/paths.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reservations
{

namespace
{

// The position is the weekday number used throughout: 0 for none, 1 for Sunday up to 7 for
// Saturday. The combo index is passed on as that number, so the order must not change.
const char16_t* const kWeekdays[8] = {u"（なし）", u"日曜日", u"月曜日", u"火曜日",
                                      u"水曜日",   u"木曜日", u"金曜日", u"土曜日"};
// Position j belongs to bit j of a closing rule's week mask.
const char16_t* const kWeeks[5] = {u"第１週", u"第２週", u"第３週", u"第４週", u"第５週"};

// Cells cannot be edited and one whole row is selected at a time, so currentRow() alone tells the
// delete commands which entry is meant.
QTableWidget* listGrid(QWidget* parent, int rows, const QStringList& heads)
{
    auto* g = new QTableWidget(rows, int(heads.size()), parent);
    g->setHorizontalHeaderLabels(heads);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// An existing item is reused and only its text changes; a missing one is created and then belongs
// to the table.
void setCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (auto* item = g->item(row, col))
        item->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

// Rows past the end of the list are blanked, so a list that became shorter leaves no old names
// below it. Names beyond the table's row count are not shown.
void fillColumn(QTableWidget* g, const QStringList& names)
{
    for (int r = 0; r < g->rowCount(); ++r)
        setCell(g, r, 0, r < names.size() ? names[r] : QString());
}

// An empty field gives nullopt, which keeps it apart from a field that holds midnight.
std::optional<QTime> timeOf(const ImTime* t)
{
    const QVariant v = t->Value();
    return v.isNull() ? std::nullopt : std::optional<QTime>(v.toTime());
}

// An empty field gives nullopt and not 0, since 0 is a value the fields accept. A fraction would
// be cut off, not rounded.
std::optional<int> numberOf(const ImNumber* n)
{
    const QVariant v = n->Value();
    return v.isNull() ? std::nullopt : std::optional<int>(int(v.toDouble()));
}

} // namespace

// The signals are connected at the end, after all pages are built: adding the first tab or filling
// a combo changes the current index, and this must not reach the handlers.
HolidaySetForm::HolidaySetForm() : Screen(ScreenId::HolidaySetForm)
{
    togglesMenus = false;
    setWindowTitle(QStringLiteral("予約管理の設定"));
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);
    auto* focusColour = new ButtonFocusColour(this);
    // Gives a button its object name and tip and puts it under the shared focus colouring; a
    // button made without it would miss the colouring.
    const auto button = [&](QWidget* parent, const QString& caption, const QString& tip,
                            const QString& name) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setToolTip(tip);
        focusColour->watch(b);
        return b;
    };

    // ---- 休日の設定
    auto* days = new QWidget(SSTab1);
    auto* daysLayout = new QHBoxLayout(days);
    auto* left = new QVBoxLayout;
    imCalendar1 = new BusinessCalendarWidget(12, false, days);
    imCalendar1->setObjectName(QStringLiteral("imCalendar1"));
    // The year's twelve months stand whole beside the frames in a 1024×768 window: the days a little
    // narrower, never cut at the right.
    imCalendar1->setCellSize(20, 18);
    imCalendar1->setMinimumSize(imCalendar1->sizeHint());
    left->addWidget(imCalendar1);
    auto* calendarRow = new QHBoxLayout;
    SSCommand4[0] = button(days, QStringLiteral("年間カレンダー"),
                           QStringLiteral("年間カレンダーを表示します。"), QStringLiteral("SSCommand4_0"));
    calendarRow->addWidget(SSCommand4[0]);
    calendarRow->addWidget(new QLabel(QStringLiteral("年度開始月"), days));
    CSComboBox3 = new CSComboBox(days);
    CSComboBox3->setObjectName(QStringLiteral("CSComboBox3"));
    // The month number is the item's data, the full-width text is for display. CSComboBox3_Change
    // reads the data, while Form_Activate selects by index, which is the month less one.
    for (int m = 1; m <= 12; ++m)
        CSComboBox3->addItem(vb::StrConv(QString::number(m), vb::vbWide) + QStringLiteral("月"), m);
    calendarRow->addWidget(CSComboBox3);
    calendarRow->addStretch();
    left->addLayout(calendarRow);
    daysLayout->addLayout(left);

    auto* right = new QVBoxLayout;
    // Frame r is closing rule r: it owns CSComboBox1[r], SSCommand1[r] and one of the two check
    // box arrays. CSComboBox1[2] is no rule but the holiday name further down.
    for (int r = 0; r < 2; ++r) {
        auto* frame = new QGroupBox(r == 0 ? QStringLiteral("定休日-１") : QStringLiteral("定休日-２"), days);
        auto* g = new QGridLayout(frame);
        // The rows of the page's three frames stand close, so that the page fits a 1024×768 window.
        g->setVerticalSpacing(2);
        auto* combo = new CSComboBox(frame);
        combo->setObjectName(QStringLiteral("CSComboBox1_%1").arg(r));
        combo->setToolTip(QStringLiteral("定休日の曜日を選択します。"));
        for (int w = 0; w <= 7; ++w)
            combo->addItem(QString::fromUtf16(kWeekdays[w]), w);
        CSComboBox1[size_t(r)] = combo;
        g->addWidget(combo, 0, 0, 1, 3);
        std::array<QCheckBox*, 5>& checks = r == 0 ? SSCheck1 : SSCheck2;
        for (int j = 0; j < 5; ++j) {
            checks[size_t(j)] = new QCheckBox(QString::fromUtf16(kWeeks[j]), frame);
            checks[size_t(j)]->setObjectName(
                QStringLiteral("%1_%2").arg(r == 0 ? u"SSCheck1" : u"SSCheck2", QString::number(j)));
            // The tag is the week's bit, 1, 2, 4, 8 or 16, and closingMask adds up the tags of the
            // checked boxes.
            checks[size_t(j)]->setProperty("Tag", 1 << j);
            // Three boxes to a row below the combo: weeks 1 to 3 stand in grid row 1, weeks 4 and
            // 5 in row 2. For j = 4 that is row 2, column 1.
            g->addWidget(checks[size_t(j)], 1 + j / 3, j % 3);
        }
        SSCommand1[size_t(r)] = button(frame, r == 0 ? QStringLiteral(" 登録") : QStringLiteral("登録"),
                                       QStringLiteral("左記に設定された内容で定休日を登録します。"),
                                       QStringLiteral("SSCommand1_%1").arg(r));
        g->addWidget(SSCommand1[size_t(r)], 0, 3, 3, 1);
        right->addWidget(frame);
    }
    auto* special = new QGroupBox(QStringLiteral("特別な休日"), days);
    auto* sg = new QGridLayout(special);
    sg->setVerticalSpacing(3);
    CSComboBox2 = new CSComboBox(special);
    CSComboBox2->setObjectName(QStringLiteral("CSComboBox2"));
    CSComboBox2->addItems({QStringLiteral("会社の休日"), QStringLiteral("国民の祝日")});
    sg->addWidget(CSComboBox2, 0, 0, 1, 2);
    sg->addWidget(new QLabel(QStringLiteral("休日名"), special), 1, 0);
    CSComboBox1[2] = new CSComboBox(special);
    CSComboBox1[2]->setObjectName(QStringLiteral("CSComboBox1_2"));
    CSComboBox1[2]->setEditable(true);
    // The holiday's name goes into HOLIDAY.ini, a CP932 file.
    Cp932Entry_Guard(CSComboBox1[2]->lineEdit());
    // The filter is what makes Enter in the name field move on to the register button.
    CSComboBox1[2]->installEventFilter(this);
    sg->addWidget(CSComboBox1[2], 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("設定日"), special), 2, 0);
    imDate1 = new ImDate(special);
    imDate1->setObjectName(QStringLiteral("imDate1"));
    imDate1->setDisplayFormat(QStringLiteral("mm月 dd日"));
    imDate1->setFormat(QStringLiteral("yyyy/mm/dd"));
    imDate1->setToolTip(QStringLiteral("複数の日付が選択された場合、最後に選択された日付が表示されます。"));
    sg->addWidget(imDate1, 2, 1);
    // The hundred rows are made once and never added to; fillHolidays writes into them and blanks
    // the rest. The third column, hidden below, carries the entry's key number.
    TDBGrid1[0] = listGrid(special, 100,
                           {QStringLiteral("日付"), QStringLiteral("定休日以外の休日及び祝日"), QString()});
    TDBGrid1[0]->setObjectName(QStringLiteral("TDBGrid1_0"));
    TDBGrid1[0]->setColumnHidden(2, true);
    TDBGrid1[0]->setColumnWidth(0, 70);
    TDBGrid1[0]->setMinimumHeight(200);
    sg->addWidget(TDBGrid1[0], 3, 0, 1, 2);
    // The index is both the place in SSCommand1 and the case in SSCommand1_Click. Places 0 and 1
    // were taken by the register buttons of the closing rules.
    const struct {
        int index;
        const char16_t* caption;
        const char16_t* tip;
    } commands[] = {{2, u" 消去", u"設定された内容をクリアします。"},
                    {3, u" 削除", u"選択された特別な休日を削除します。"},
                    {4, u"登録", u"設定された内容で休日に登録します。"},
                    {5, u"定休日の取消", u"定休日の取消を行ないます。　定休日を選択してから実行します。"}};
    auto* commandRow = new QHBoxLayout;
    for (const auto& c : commands) {
        SSCommand1[size_t(c.index)] =
            button(special, QString::fromUtf16(c.caption), QString::fromUtf16(c.tip),
                   QStringLiteral("SSCommand1_%1").arg(c.index));
        commandRow->addWidget(SSCommand1[size_t(c.index)]);
    }
    sg->addLayout(commandRow, 4, 0, 1, 2);
    right->addWidget(special);
    SSCommand4[1] = button(days, QStringLiteral("休日のクリア"),
                           QStringLiteral("国民の休日を除き設定された休日を全てクリアします。"),
                           QStringLiteral("SSCommand4_1"));
    right->addWidget(SSCommand4[1]);
    daysLayout->addLayout(right);
    SSTab1->addTab(days, QStringLiteral("休日の設定"));

    // ---- 休日名/スケジュールの設定
    auto* names = new QWidget(SSTab1);
    auto* nl = new QGridLayout(names);
    nl->addWidget(new QLabel(QStringLiteral("追加する休日名"), names), 0, 0);
    imText1 = new ImText(names);
    imText1->setObjectName(QStringLiteral("imText1"));
    imText1->setMaxLength(40);
    imText1->setToolTip(QStringLiteral("入力後、｢追加｣をクリックしてください。"));
    nl->addWidget(imText1, 0, 1, 1, 3);
    // The add and remove numbers are places in SSCommand2 and cases in SSCommand2_Click: even
    // numbers delete, odd ones add, with 0 and 1 for company names and 2 and 3 for national ones.
    const struct {
        const char16_t* panel;
        const char16_t* tip;
        int add, remove;
        const char16_t* addTip;
        const char16_t* removeTip;
    } lists[2] = {{u"会社の休日 (最大２０名称)", u"現在登録されている会社の休日の一覧表です。", 1, 0,
                   u"追加する休日名を会社の休日に追加します。", u"選択された休日名を削除します。"},
                  {u"国民の祝日 (最大２０名称)", u"現在登録されている国民の祝日の一覧表です。", 3, 2,
                   u"追加する休日名を国民の祝日に追加します。", u"選択された祝日を削除します。"}};
    // List k takes the two grid columns from 2k on and is kept in TDBGrid1[k + 1], because
    // TDBGrid1[0] is the holiday table of the first tab.
    for (int k = 0; k < 2; ++k) {
        auto* panel = new QLabel(QString::fromUtf16(lists[k].panel), names);
        panel->setToolTip(QString::fromUtf16(lists[k].tip));
        nl->addWidget(panel, 1, 2 * k, 1, 2);
        // Twenty rows match the limit of twenty names given in the panel's caption.
        TDBGrid1[size_t(k + 1)] = listGrid(names, 20, {QStringLiteral("休日名")});
        TDBGrid1[size_t(k + 1)]->setObjectName(QStringLiteral("TDBGrid1_%1").arg(k + 1));
        nl->addWidget(TDBGrid1[size_t(k + 1)], 2, 2 * k, 1, 2);
        SSCommand2[size_t(lists[k].add)] =
            button(names, QStringLiteral("追加"), QString::fromUtf16(lists[k].addTip),
                   QStringLiteral("SSCommand2_%1").arg(lists[k].add));
        SSCommand2[size_t(lists[k].remove)] =
            button(names, QStringLiteral(" 削除"), QString::fromUtf16(lists[k].removeTip),
                   QStringLiteral("SSCommand2_%1").arg(lists[k].remove));
        nl->addWidget(SSCommand2[size_t(lists[k].add)], 3, 2 * k);
        nl->addWidget(SSCommand2[size_t(lists[k].remove)], 3, 2 * k + 1);
    }
    SSCommand2[4] =
        button(names, QStringLiteral(" 登録"), QStringLiteral("表示されている休日名を登録します。"),
               QStringLiteral("SSCommand2_4"));
    nl->addWidget(SSCommand2[4], 4, 0, 1, 4);
    auto* note = new QHBoxLayout;
    Picture1 = new QLabel(names);
    note->addWidget(Picture1);
    note->addWidget(
        new QLabel(QStringLiteral("休日名を変更する場合はその休日を削除後、新たに追加してください。"), names),
        1);
    nl->addLayout(note, 5, 0, 1, 4);
    auto* schedule = new QGroupBox(QStringLiteral("【 予約スケジュール 】"), names);
    auto* sl = new QGridLayout(schedule);
    const char16_t* timeLabels[2] = {u"予約受付開始時刻", u"予約受付終了時刻"};
    for (int i = 0; i < 2; ++i) {
        imTime1[size_t(i)] = new ImTime(schedule);
        imTime1[size_t(i)]->setObjectName(QStringLiteral("imTime1_%1").arg(i));
        imTime1[size_t(i)]->setDisplayFormat(QStringLiteral("hh時 nn分"));
        // The filter checks the two times against each other when a field is left and moves on at
        // Enter.
        imTime1[size_t(i)]->installEventFilter(this);
        sl->addWidget(new QLabel(QString::fromUtf16(timeLabels[i]), schedule), i, 0);
        sl->addWidget(imTime1[size_t(i)], i, 1);
    }
    const char16_t* numberLabels[2] = {u"時間間隔", u"時間間隔における最大予約台数"};
    for (int i = 0; i < 2; ++i) {
        ImNumber1[size_t(i)] = new ImNumber(schedule);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setDisplayFormat(i == 0 ? QStringLiteral("##0 分") : QStringLiteral("#0 台"));
        // The interval goes up to 999 minutes and the number of vehicles up to 50. Both may be 0
        // as far as the field is concerned.
        ImNumber1[size_t(i)]->setRange(0, i == 0 ? 999 : 50);
        ImNumber1[size_t(i)]->installEventFilter(this);
        sl->addWidget(new QLabel(QString::fromUtf16(numberLabels[i]), schedule), 2 + i, 0);
        sl->addWidget(ImNumber1[size_t(i)], 2 + i, 1);
    }
    SSCommand2[5] = button(schedule, QStringLiteral(" 登録"),
                           QStringLiteral("設定された予約スケジュール時間を登録します。"),
                           QStringLiteral("SSCommand2_5"));
    sl->addWidget(SSCommand2[5], 4, 1);
    nl->addWidget(schedule, 0, 4, 6, 1);
    SSTab1->addTab(names, QStringLiteral("休日名/スケジュールの設定"));

    SSCommand4[2] = button(this, QStringLiteral(" 終了"), QStringLiteral("予約管理の設定を終了します。"),
                           QStringLiteral("SSCommand4_2"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(SSCommand4[2]);
    layout->addLayout(bottom);

    // The index is captured by value, so each button reports its own number after the loop has
    // ended.
    for (int i = 0; i < 6; ++i) {
        if (SSCommand1[size_t(i)])
            connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(SSCommand4[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand4_Click(i); });
    // Form_Activate sets these controls by code. Without the guard, filling in the fiscal start
    // month would already run the command that changes it.
    connect(CSComboBox2, &CSComboBox::Change, this, [this] {
        if (!snap_.firstActivation)
            CSComboBox2_Change();
    });
    connect(CSComboBox3, &CSComboBox::Change, this, [this] {
        if (!snap_.firstActivation)
            CSComboBox3_Change();
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!snap_.firstActivation)
            SSTab1_Click(tab);
    });
    // The date field follows the calendar by taking its current value, so with several days
    // selected it holds a single date.
    connect(imCalendar1, &BusinessCalendarWidget::dayClicked, this,
            [this] { imDate1->setValue(imCalendar1->value()); });
    // A schedule field takes its value when it is left: what is being typed counts from the first key.
    for (QLineEdit* f : std::initializer_list<QLineEdit*>{imTime1[0], imTime1[1], ImNumber1[0], ImNumber1[1]})
        connect(f, &QLineEdit::textEdited, this, [this] { snap_.scheduleTyped = true; });
}

void HolidaySetForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    // A picture that is not found leaves the button with its caption alone.
    const auto picture = [&](QPushButton* b, const char16_t* name) {
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(name)); !f.isEmpty())
            b->setIcon(QIcon(f));
    };
    for (QPushButton* b : {SSCommand1[0], SSCommand1[1], SSCommand1[4], SSCommand2[4], SSCommand2[5]})
        picture(b, u"登録.gif");
    picture(SSCommand1[2], u"消去.gif");
    for (QPushButton* b : {SSCommand1[3], SSCommand2[0], SSCommand2[2]})
        picture(b, u"削除.gif");
    picture(SSCommand4[2], u"終了.gif");
    if (const QString f = Picture_Path(bmp, QStringLiteral("注意.gif")); !f.isEmpty())
        Picture1->setPixmap(QPixmap(f));
    // Raised before the activation is queued: Form_Activate fills the fields only while this is
    // set, and the change handlers stay quiet for as long.
    snap_.firstActivation = true;
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void HolidaySetForm::setRange()
{
    const auto [first, last] = FiscalYear_Days(env::today());
    imCalendar1->setRange(first, last);
    imCalendar1->setFirstShown(first);
}

// Shows what the last calendar command asked for in snap_.again. The steps go from the selection
// to the range, then the day, then the list, so the day is shown within the range just set.
void HolidaySetForm::reloadShown()
{
    // Taking the request out resets it, so another call does not repeat an old one. With nothing
    // requested, only the weekly rests are marked again.
    const HolidayShownAgain again = std::exchange(snap_.again, {});
    if (again.unselect)
        imCalendar1->clearSelection();
    if (again.range)
        setRange();
    if (again.day)
        showCalendar(*again.day);
    else
        Calendar_SetWeekRests(*imCalendar1, holidaySettings());
    if (again.listRow)
        fillHolidays(*again.listRow);
}

void HolidaySetForm::showCalendar(const QDate& date)
{
    Calendar_SetHolidays(*imCalendar1, date);
}

void HolidaySetForm::Form_Activate()
{
    placeInArea(4);
    // Later activations only place the window. Filling the fields again would overwrite what the
    // clerk has typed but not yet registered.
    if (!snap_.firstActivation)
        return;
    setRange();
    const QDate today = env::today();
    // The limits come from the calendar itself, so setRange has to run first. A today outside the
    // range becomes the nearest selectable day.
    const QDate date = std::clamp(today, imCalendar1->firstSelectable(), imCalendar1->lastSelectable());
    showCalendar(date);
    const HolidaySettings& s = holidaySettings();
    for (int r = 0; r < 2; ++r) {
        // A stored weekday outside 0 to 7 is shown as the nearest one: 9 becomes 7, Saturday.
        CSComboBox1[size_t(r)]->setCurrentIndex(std::clamp(s.ClosingWeekday[size_t(r)], 0, 7));
        std::array<QCheckBox*, 5>& checks = r == 0 ? SSCheck1 : SSCheck2;
        // The reverse of closingMask: a stored 5 is 1 + 4 and checks the boxes of weeks 1 and 3.
        for (int j = 0; j < 5; ++j)
            checks[size_t(j)]->setChecked((s.ClosingWeeks[size_t(r)] & (1 << j)) != 0);
        // Taken from the controls once they are filled, not from the settings, so that a clamped
        // weekday is recorded as it appears on the screen.
        snap_.closingShown[size_t(r)] =
            ClosingRule_Shown(r, CSComboBox1[size_t(r)]->currentIndex(), closingMask(r));
    }
    CSComboBox1[2]->setCurrentIndex(-1);
    CSComboBox3->setCurrentIndex(std::clamp(s.FiscalStartMonth, 1, 12) - 1);
    imTime1[0]->setValue(ReserveTime_Parse(s.ReserveStartTime).value_or(QTime()));
    imTime1[1]->setValue(ReserveTime_Parse(s.ReserveEndTime).value_or(QTime()));
    ImNumber1[0]->setValue(s.ReserveInterval);
    ImNumber1[1]->setValue(s.ReserveCapacity);
    // Read back from the fields in the same way as hasUnsavedEntries reads them, so both states go
    // through the same conversion. It must follow the four setValue calls above.
    snap_.scheduleShown = Schedule_Shown(Schedule_Keys(timeOf(imTime1[0]), timeOf(imTime1[1]),
                                                       numberOf(ImNumber1[0]), numberOf(ImNumber1[1])));
    SSTab1->setCurrentIndex(0);
    CSComboBox2->setCurrentIndex(0);
    // Called directly, because the guard on the signal still holds it back here. It fills the name
    // choices and the holiday table for the first time.
    CSComboBox2_Change();
    snap_.openCalendarOnClose = false;
    // Lowered only after all controls are set; from here on a change is the clerk's and runs its
    // command.
    snap_.firstActivation = false;
    SSTab1->setFocus();
}

// Anything but the second item counts as company, including no selection (-1).
HolidayKind HolidaySetForm::kind() const
{
    return CSComboBox2->currentIndex() == 1 ? HolidayKind::National : HolidayKind::Company;
}

// The combo's signals are blocked while it is emptied and refilled. It ends with no item chosen,
// so the first name of the list is not taken for a choice.
void HolidaySetForm::fillNameChoices()
{
    const HolidaySettings& s = holidaySettings();
    const QSignalBlocker quiet(CSComboBox1[2]);
    CSComboBox1[2]->clear();
    CSComboBox1[2]->addItems(kind() == HolidayKind::National ? s.NationalHolidayNames
                                                             : s.CompanyHolidayNames);
    CSComboBox1[2]->setCurrentIndex(-1);
}

// Puts the entries of the kind chosen in CSComboBox2 into the table. Company names are shown by
// their StoredName_Base, national names as they are stored.
void HolidaySetForm::fillHolidays(int currentRow)
{
    const HolidaySettings& s = holidaySettings();
    const bool national = kind() == HolidayKind::National;
    const QVector<CalendarEntry>& rows = national ? s.NationalHolidays : s.CompanyHolidays;
    QTableWidget* g = TDBGrid1[0];
    for (int r = 0; r < g->rowCount(); ++r) {
        const bool held = r < rows.size();
        setCell(g, r, 0, held ? rows[r].monthDay : QString());
        setCell(g, r, 1, held ? (national ? rows[r].name : StoredName_Base(rows[r].name)) : QString());
        setCell(g, r, 2, held ? QString::number(rows[r].keyNo) : QString());
    }
    // Keeps the requested row within the filled ones: after deleting row 4 of five entries, four
    // are left and row 3 becomes current. With no entries the inner max keeps the upper limit at
    // 0, so clamp stays valid.
    g->setCurrentCell(std::clamp(currentRow, 0, std::max(0, int(rows.size()) - 1)), 1);
}

// Several days can be picked for a company holiday, one for a national one. SSCommand1_Click
// relies on this when it chooses between selection() and value(). The date field is emptied, since
// its date was picked for the other kind.
void HolidaySetForm::CSComboBox2_Change()
{
    const bool national = kind() == HolidayKind::National;
    fillNameChoices();
    imCalendar1->setMultiSelect(!national);
    fillHolidays(0);
    TDBGrid1[0]->scrollToTop();
    imDate1->setValue(QVariant());
    imCalendar1->setFocus();
}

void HolidaySetForm::CSComboBox3_Change()
{
    // The month is the item's data and not its index: the first item passes 1, not 0.
    applyOutcome(HolidayFlow_FiscalStart(snap_, CSComboBox3->currentData().toInt(), imCalendar1->value(),
                                         env::today()));
}

void HolidaySetForm::SSTab1_Click(int tab)
{
    if (tab == 0) {
        // Names not registered on the other tab are dropped: the file holds.
        HolidayIni_Read();
        fillNameChoices();
        return;
    }
    // This has to come before fillNames, which reads the lists from snap_.names.
    HolidaySet_ShowNames(snap_);
    fillNames();
    TDBGrid1[1]->scrollToTop();
    TDBGrid1[2]->scrollToTop();
}

void HolidaySetForm::fillNames()
{
    fillColumn(TDBGrid1[1], snap_.names.company);
    fillColumn(TDBGrid1[2], snap_.names.national);
}

// Adds up the tags of the checked boxes: weeks 2 and 4 give 2 + 8 = 10, and no box gives 0. Each
// tag is a different bit, so the sum is the same as combining them with OR.
int HolidaySetForm::closingMask(int rule) const
{
    const std::array<QCheckBox*, 5>& checks = rule == 0 ? SSCheck1 : SSCheck2;
    int mask = 0;
    for (QCheckBox* c : checks)
        if (c->isChecked())
            mask += c->property("Tag").toInt();
    return mask;
}

// Cases 0, 1, 3 and 4 leave the work to a flow function and its outcome; 2 and 5 act on the
// controls here. The kind is read once at the start and holds for the whole command.
void HolidaySetForm::SSCommand1_Click(int index)
{
    const bool national = kind() == HolidayKind::National;
    switch (index) {
    case 0:
    case 1: {
        applyOutcome(HolidayFlow_ClosingRule(snap_, index, CSComboBox1[size_t(index)]->currentIndex(),
                                             closingMask(index)));
        return;
    }
    case 2:
        // Both the index and the text are reset, so neither a chosen nor a typed name stays
        // behind.
        CSComboBox1[2]->setCurrentIndex(-1);
        CSComboBox1[2]->setEditText(QString());
        if (!national)
            imCalendar1->clearSelection();
        return;
    case 3: {
        // The table row is the entry's place in the list, as fillHolidays wrote it; the calendar's
        // day goes along as well.
        applyOutcome(HolidayFlow_Delete(snap_, kind(), TDBGrid1[0]->currentRow(), imCalendar1->value()));
        return;
    }
    case 4: {
        // An empty date field is passed as nullopt and the name without outer blanks, so the flow
        // function gets missing input as such. It receives both the whole selection and the
        // current day.
        const QVariant day = imDate1->Value();
        applyOutcome(HolidayFlow_Register(snap_, kind(), CSComboBox1[2]->currentText().trimmed(),
                                          day.isNull() ? std::nullopt : std::optional<QDate>(day.toDate()),
                                          imCalendar1->selection(), imCalendar1->value()));
        return;
    }
    case 5: {
        // In single selection the current value is the one day meant; for company holidays it is
        // all the selected days, possibly none.
        const QVector<QDate> days =
            national ? QVector<QDate>{imCalendar1->value()} : imCalendar1->selection();
        // The emptiness test comes first because days[0] needs an element. Without a day the
        // command ends with nothing changed.
        if (days.isEmpty() || !days[0].isValid())
            return;
        ClosingDays_Cancel(days, !national);
        if (!national)
            imCalendar1->clearSelection();
        // This command does not go through applyOutcome, so it draws the calendar again itself,
        // after the cancellation has been made.
        showCalendar(imCalendar1->value());
        return;
    }
    default:
        return;
    }
}

// Deleting and adding change the lists in snap_.names and the tables, and case 4 registers them.
// Going back to the first tab before that drops the changes.
void HolidaySetForm::SSCommand2_Click(int index)
{
    switch (index) {
    case 0:
    case 2: {
        QStringList& names = index == 0 ? snap_.names.company : snap_.names.national;
        QTableWidget* g = TDBGrid1[index == 0 ? 1 : 2];
        // The row is remembered before the table is refilled. Deleting the last of twenty names,
        // row 19, leaves nineteen, and the selection moves to row 18.
        const int row = g->currentRow();
        if (NameList_Delete(names, row, index == 0 ? HolidayKind::Company : HolidayKind::National)) {
            fillNames();
            g->setCurrentCell(std::clamp(row, 0, std::max(0, int(names.size()) - 1)), 0);
        }
        return;
    }
    case 1:
    case 3: {
        QStringList& names = index == 1 ? snap_.names.company : snap_.names.national;
        const QString name = imText1->text();
        // An empty field ends the command before the list is touched; blanks are not trimmed here.
        if (name.isEmpty())
            return;
        // A name already listed empties the field as well; a full list keeps it.
        const bool duplicate = names.size() < 20 && names.contains(name);
        // The duplicate test has to come before this call, since afterwards the list would contain
        // a newly added name too.
        const bool added =
            NameList_Add(names, name, index == 1 ? HolidayKind::Company : HolidayKind::National);
        // The field is cleared and focused for the next name. When the name was refused for
        // another reason it stays, so that it can be corrected.
        if (added || duplicate) {
            imText1->setText(QString());
            imText1->setFocus();
        }
        // The table is refilled first, then the last row is made current.
        if (added) {
            fillNames();
            TDBGrid1[index == 1 ? 1 : 2]->setCurrentCell(int(names.size()) - 1, 0);
        }
        return;
    }
    case 4:
        // The tables are filled again only when the registration reports success; otherwise they
        // stay as they are.
        if (HolidayFlow_RegisterNames(snap_))
            fillNames();
        return;
    case 5:
        HolidayFlow_RegisterSchedule(snap_, timeOf(imTime1[0]), timeOf(imTime1[1]), numberOf(ImNumber1[0]),
                                     numberOf(ImNumber1[1]));
        return;
    default:
        return;
    }
}

// Reads the schedule fields as they stand now and leaves the comparison with the recorded state,
// lists included, to HolidaySet_Unsaved.
bool HolidaySetForm::hasUnsavedEntries() const
{
    return HolidaySet_Unsaved(snap_, Schedule_Keys(timeOf(imTime1[0]), timeOf(imTime1[1]),
                                                   numberOf(ImNumber1[0]), numberOf(ImNumber1[1])));
}

void HolidaySetForm::SSCommand4_Click(int index)
{
    // Asked before anything is cleared: a no keeps the screen and its entries as they are.
    if (!mayDropEntries())
        return;
    // Index 0 is the year calendar, 1 clears the holidays and 2 ends the screen; all three pass
    // the question above first.
    applyOutcome(HolidayFlow_Leave(snap_, index));
}

void HolidaySetForm::closeByOutcome()
{
    // Its leaves come after the clerk agreed to drop the entries: the close asks nothing again.
    Screen_Close(this);
}

// Does two jobs for the watched fields: it refuses a start time that is not before the end time
// when either is left, and it moves the focus on at Enter.
bool HolidaySetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == imTime1[0] || watched == imTime1[1])) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const std::optional<QTime> start = timeOf(imTime1[0]), end = timeOf(imTime1[1]);
        // Both times must be filled in, so a half-entered pair can be left. Equal times are
        // refused too: 09:00 to 09:00 fails, 09:00 to 17:00 passes. Focus changes that
        // Focus_Passing accepts are not checked.
        if (!Focus_Passing(reason) && start && end && !(*start < *end)) {
            auto* field = static_cast<QWidget*>(watched);
            // Queued because the focus is still moving during this event; setting it back at once
            // would be undone by the move. The times are copied, so the message speaks of the
            // values at the moment of leaving.
            QTimer::singleShot(0, this, [field, start, end] {
                ScheduleTimes_Refuse(start, end);
                field->setFocus();
            });
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter leads from the name to its register button, and on the schedule from start to
            // end, interval, number of vehicles and then its register button.
            QWidget* next = nullptr;
            if (watched == CSComboBox1[2])
                next = SSCommand1[4];
            else if (watched == imTime1[0])
                next = imTime1[1];
            else if (watched == imTime1[1])
                next = ImNumber1[0];
            else if (watched == ImNumber1[0])
                next = ImNumber1[1];
            else if (watched == ImNumber1[1])
                next = SSCommand2[5];
            if (next) {
                // The target is also the timer's context, so nothing is called if it is destroyed
                // before the event loop gets there.
                QTimer::singleShot(0, next, [next] { next->setFocus(); });
                // Enter is swallowed for the name combo only. The time and number fields still
                // receive the key and handle it themselves before the queued focus change.
                return watched == CSComboBox1[2];
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

// Closing leads to one of two places: the year calendar, which opens this screen again when it
// closes, or back to the main reservation screen. Form_Activate sets the flag to false, so without
// a request for the calendar the second way is taken.
void HolidaySetForm::Form_Unload(int& cancel)
{
    (void)cancel;
    if (snap_.openCalendarOnClose)
        ReserveChain_Open(this, ScreenId::CalendarForm);
    else
        ReserveMain_Restore(this);
}

} // namespace lm::reservations
