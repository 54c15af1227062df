/*
 * Shows bookings as one of five lists (a day, a month, all, a period, those left over) and starts
 * check-in, cancelling, printing and entry from them. The calendar or a button builds a query in
 * the shared state list, readRows() fills list.rows, and the grid model reads those same rows by
 * reference, so a change of rows needs a model reset. list.shown remembers which list is up; the
 * indicator, the printed heading and the return from the entry screen depend on it. While the
 * period panel is visible the other buttons, except the one that ends the screen, just lead back
 * to it. Form_Unload picks the next screen from OpenEntryOnClose and the handover.
 */
#include "reservations/ui/ReserveListForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/BusinessCalendarWidget.h"
#include "controls/ImDate.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/date_forms.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/page_run.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "reservations/reserve_checkin.h"
#include "reservations/reserve_list.h"
#include "reservations/ui/calendar_view.h"
#include "reservations/ui/reserve_chain.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/db_wait.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reservations
{

// The listed reservations, read only: the columns of the list, the stored vehicle ID hidden last.
class ReserveListModel : public QAbstractTableModel
{
public:
    // The model keeps a reference, not a copy: the vector must outlive it, and whoever replaces
    // the rows has to call reload() before the view asks for data again.
    explicit ReserveListModel(const QVector<ReserveRow>& rows, QObject* parent)
        : QAbstractTableModel(parent), rows_(rows)
    {
    }
    void reload()
    {
        // Nothing happens between the two calls because the rows have been replaced already; the
        // pair makes the view read everything anew. A reset also drops the current row, which
        // showRows() and setCurrentRow() put back.
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent would be a cell, and cells have no children in a flat table, so the count
        // there is 0.
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 10; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // The row is used unchecked, which holds as long as the view was told of the present size
        // of the vector by reload().
        const ReserveRow& r = rows_[index.row()];
        switch (index.column()) {
        case 0:
            return r.車両No;
        case 1:
            // Day and time are two columns under one heading; the heading of column 2 is empty for
            // that reason.
            return vb::FormatDate(r.入庫予定日, QStringLiteral("mm月dd日"));
        case 2:
            return vb::FormatDate(r.入庫予定時刻, QStringLiteral("hh:nn"));
        case 3:
            return r.依頼者;
        case 4:
            return r.依頼者住所;
        case 5:
            return r.依頼者電話;
        case 6:
            return ArrivalMethod_Word(r.入庫方法);
        case 7:
            return WorkKind_Word(r.検査);
        case 8:
            return LoanCar_Word(r.代車);
        // Column 9, the stored vehicle ID, which the grid hides.
        default:
            return r.車両ID;
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char16_t* const heads[10] = {
            u"自動車登録番号",   u"入庫予定日時", u"",     u"依頼者\n氏名", u"依頼者\n住所",
            u"依頼者\n電話番号", u"入庫",         u"検査", u"代車",         u""};
        return section >= 0 && section < 10 ? QString::fromUtf16(heads[section]) : QString();
    }

private:
    const QVector<ReserveRow>& rows_;
};

namespace
{

// Yellow marks the strip beside the button whose list is on show.
const QColor kShown(255, 255, 0);

QString countText(int n)
{
    // The last place is a 0, so an empty list reads "0" and not a blank; 12 reads "12" without
    // leading zeros.
    return vb::Format(double(n), QStringLiteral("###0"));
}

} // namespace

ReserveListForm::ReserveListForm() : Screen(ScreenId::ReserveListForm)
{
    togglesMenus = false;
    setWindowTitle(QStringLiteral("予約状況"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    imCalendar1 = new BusinessCalendarWidget(1, true, this);
    imCalendar1->setObjectName(QStringLiteral("imCalendar1"));
    imCalendar1->setCellSize(34, 24);
    top->addWidget(imCalendar1);
    auto* counts = new QGroupBox(QStringLiteral("《 入庫予定台数 》"), this);
    auto* grid = new QGridLayout(counts);
    const char16_t* tips[5] = {u"表示されている日付の予約状況を表示します。",
                               u"表示されている月の予約状況を表示します。", u"現在の全予約状況を表示します。",
                               u"設定された期間の予約状況を表示します。",
                               u"前日までの予約で未入庫の状況を表示します。"};
    // The day and month buttons start blank, as their captions depend on the calendar and arrive
    // later through list.captions.
    const char16_t* captions[5] = {u"", u"", u"全予約", u"本日から１週間", u"前日までの残"};
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 5; ++i) {
        Picture1[size_t(i)] = new QFrame(counts);
        Picture1[size_t(i)]->setFixedWidth(10);
        Picture1[size_t(i)]->setAutoFillBackground(true);
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), counts);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        b->setMinimumWidth(186);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        focusColour->watch(b);
        SSCommand2[size_t(i)] = b;
        Label1[size_t(i)] = new QLabel(QStringLiteral("0"), counts);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)]->setMinimumWidth(40);
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSize(12);
        f.setBold(true);
        Label1[size_t(i)]->setFont(f);
        // Grid row 1 is left free for the loan-car count, which belongs to the day above it:
        // buttons 0, 1, 2, 3, 4 go to rows 0, 2, 3, 4, 5.
        const int row = i == 0 ? 0 : i + 1;
        grid->addWidget(Picture1[size_t(i)], row, 0);
        grid->addWidget(b, row, 1);
        grid->addWidget(Label1[size_t(i)], row, 2);
    }
    // The sixth count has a label but no button or strip, so loops over the labels run to 6 and
    // those over buttons and strips to 5.
    Label1[5] = new QLabel(QStringLiteral("0"), counts);
    Label1[5]->setObjectName(QStringLiteral("Label1_5"));
    Label1[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(QStringLiteral("(予約代車台数)"), counts), 1, 1, Qt::AlignRight);
    grid->addWidget(Label1[5], 1, 2);
    top->addWidget(counts);
    auto* commands = new QVBoxLayout;
    const char16_t* c1[3] = {u"予約受付", u"入庫（個別）", u"予約取消"};
    const char16_t* t1[3] = {u"予約受付処理を行ないます。", u"選択された車両の入庫処理を行ないます。",
                             u"選択された車両の予約を取消します。"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(c1[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(t1[i]));
        b->setMinimumSize(100, 34);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(b);
        SSCommand1[size_t(i)] = b;
        commands->addWidget(b);
    }
    commands->addStretch();
    top->addLayout(commands);
    top->addStretch();
    layout->addLayout(top);

    model_ = new ReserveListModel(list.rows, this);
    TDBGrid1 = new QTableView(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->verticalHeader()->hide();
    TDBGrid1->setModel(model_);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Widths in units of 1/15 pixel: 2250 becomes 150 pixels and 735 becomes 49. The tenth column
    // has no entry because it is hidden.
    const int widths[9] = {2250, 1140, 735, 2220, 3210, 1650, 750, 1050, 750};
    for (int c = 0; c < 9; ++c)
        TDBGrid1->setColumnWidth(c, widths[c] / 15);
    TDBGrid1->setColumnHidden(9, true);
    TDBGrid1->setMinimumSize(920, 280);
    // A double click goes through the same handler as the details button, including its check for
    // the period panel and for a chosen row.
    connect(TDBGrid1, &QTableView::doubleClicked, this, [this] { SSCommand3_Click(1); });
    layout->addWidget(TDBGrid1, 1);

    auto* bottom = new QHBoxLayout;
    cautionPicture = new QLabel(this);
    cautionPicture->setObjectName(QStringLiteral("cautionPicture"));
    bottom->addWidget(cautionPicture);
    // The hint takes two lines where the window is too narrow for one beside the buttons.
    auto* hint =
        new QLabel(QStringLiteral("カレンダーをクリックすると選ばれた日付の入庫予定車両が表示されます。"
                                  "自動車登録番号をダブルクリックすると詳細情報が表示されます。"),
                   this);
    hint->setWordWrap(true);
    bottom->addWidget(hint, 1);
    const char16_t* c3[4] = {u" 印字", u"詳細情報", u" 終了", u""};
    const char16_t* t3[4] = {u"上記リストを印字します。", u"選択された車両の詳細情報を表示します。",
                             u"予約状況を終了します。", u"上記リストを印字します。"};
    // The preview button stands leftmost although its index is 3; the indexes name the action in
    // SSCommand3_Click, not the position.
    for (int i : {3, 0, 1, 2}) {
        auto* b = new QPushButton(QString::fromUtf16(c3[i]), this);
        b->setObjectName(QStringLiteral("SSCommand3_%1").arg(i));
        b->setToolTip(QString::fromUtf16(t3[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
        focusColour->watch(b);
        SSCommand3[size_t(i)] = b;
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);

    // The period panel over the screen, hidden until the week button asks for a period.
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    auto* panel = new QGridLayout(Picture2);
    panel->addWidget(new QLabel(QStringLiteral("対象期間の設定"), Picture2), 0, 0, 1, 4);
    // Each pass fills one half of the panel: label in column 2i, date in 2i + 1, and the button
    // below the date. The dates and buttons are children of the panel, so they appear and vanish
    // with it.
    for (int i = 0; i < 2; ++i) {
        imDate1[size_t(i)] = new ImDate(Picture2);
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        DateForm_Apply(imDate1[size_t(i)], DateKind::Day);
        imDate1[size_t(i)]->setMinimumWidth(160);
        panel->addWidget(new QLabel(i == 0 ? QStringLiteral("自") : QStringLiteral("至"), Picture2), 1,
                         2 * i);
        panel->addWidget(imDate1[size_t(i)], 1, 2 * i + 1);
        auto* b = new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("ｷｬﾝｾﾙ"), Picture2);
        b->setObjectName(QStringLiteral("SSCommand4_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand4_Click(i); });
        focusColour->watch(b);
        SSCommand4[size_t(i)] = b;
        panel->addWidget(b, 2, 2 * i + 1);
    }
    Picture2->hide();

    connect(imCalendar1, &BusinessCalendarWidget::valueChanged, this, [this] { imCalendar1_Change(); });
    // A click acts like the day button, so it brings the day's list back even where the click
    // leaves the calendar's value unchanged, for example after the month list was shown.
    connect(imCalendar1, &BusinessCalendarWidget::dayClicked, this, [this] { SSCommand2_Click(0); });
    connect(imCalendar1, &BusinessCalendarWidget::monthsChanged, this, [this] {
        // During start-up Form_Activate sets the holidays itself, so month changes before that are
        // ignored.
        if (!firstActivation_)
            Calendar_SetHolidays(*imCalendar1, QDate());
    });
}

// Defined here, where Preview is a complete type, which a unique_ptr needs in order to delete it.
ReserveListForm::~ReserveListForm() = default;

void ReserveListForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const struct {
        QPushButton* button;
        const char16_t* picture;
    } pictures[] = {
        {SSCommand3[3], u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"}, {SSCommand3[0], u"印刷.gif"}, {SSCommand3[2], u"終了.gif"}};
    for (const auto& p : pictures)
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(p.picture)); !f.isEmpty())
            p.button->setIcon(QIcon(f));
    // The preview button has an empty caption and relies on its picture; without one it would be
    // blank, so it gets a word instead.
    if (SSCommand3[3]->icon().isNull())
        SSCommand3[3]->setText(QStringLiteral("プレビュー"));
    if (const QString f = Picture_Path(bmp, QStringLiteral("注意.gif")); !f.isEmpty())
        cautionPicture->setPixmap(QPixmap(f));
    firstActivation_ = true;
    // Runs from the event loop, after loading has returned. The database reads of the first
    // activation thus do not happen inside Form_Load.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void ReserveListForm::Form_Activate()
{
    placeInArea(16);
    // Later activations just place the window; reading again would throw away the list and the row
    // the clerk has chosen.
    if (!firstActivation_)
        return;
    preview = std::make_unique<Preview>();
    connect(preview.get(), &Preview::PrevBtnClick, this, &ReserveListForm::Preview_PrevBtnClick);
    runState().WorkAbort = false;
    // Starts lowered, so that ending the screen without choosing an entry does not lead to the
    // entry screen in Form_Unload.
    list.OpenEntryOnClose = false;
    ReserveHandover& h = list.handover;
    const QDate day = h.ReserveDate.isValid() ? h.ReserveDate : env::today();
    {
        // Signals are held back while the calendar is moved to the start day, because
        // imCalendar1_Change() is called once by hand just below; otherwise the day could be
        // counted and read twice.
        const QSignalBlocker quiet(imCalendar1);
        Calendar_SetHolidays(*imCalendar1, day);
    }
    imCalendar1_Change();
    // Back from the entry screen this list opened: the list it showed then, read again.
    if (const std::optional<ListShown> restore = std::exchange(h.ListRestore, std::nullopt)) {
        // ListRestore was still set during the calendar call above, so the day's list was not
        // recorded as the one shown. The counts are refreshed first, then the remembered query is
        // read, so the grid ends with the restored list.
        Counts_Refresh();
        list.shown = *restore;
        // If the read fails the count of the shown list keeps its earlier value, while the
        // indicator still moves to the restored list.
        if (readRows(list.shown.query))
            list.shownCount = int(list.rows.size());
        indicate(list.shown.mode);
    }
    Picture2->hide();
    TDBGrid1->setFocus();
    // Lowered last: the day count above is told that this is the first activation, and the month
    // handler stays quiet until the start is complete.
    firstActivation_ = false;
}

// The grid is refreshed even when the read fails, so that it shows what list.rows holds now and
// not rows that may be gone.
bool ReserveListForm::readRows(const ReserveQuery& q)
{
    const bool ok = ReserveList_ReadRows(list, q);
    showRows();
    return ok;
}

// The reset leaves no current row, so the first one is chosen; an empty list is left without one,
// and currentRow() then gives -1.
void ReserveListForm::showRows()
{
    model_->reload();
    if (!list.rows.isEmpty())
        setCurrentRow(0);
}

// A negative count and an empty caption mean nothing new: the label or button keeps its present
// text. This lets a caller fill part of list and still call this.
void ReserveListForm::showCounts()
{
    for (int i = 0; i < 6; ++i)
        if (list.counts[size_t(i)] >= 0)
            Label1[size_t(i)]->setText(countText(list.counts[size_t(i)]));
    for (int i = 0; i < 5; ++i)
        if (!list.captions[size_t(i)].isEmpty())
            SSCommand2[size_t(i)]->setText(list.captions[size_t(i)]);
}

// Counts are shown in any case, the rows just when they were read. The stored row is set after
// showRows(), which would otherwise put the choice back on the first row.
void ReserveListForm::reloadShown()
{
    showCounts();
    if (!list.rowsRead)
        return;
    showRows();
    if (list.current >= 0)
        setCurrentRow(list.current);
}

// Lights the strip of one list and returns the other four to the button colour, so no record of
// the previously lit one is needed.
void ReserveListForm::indicate(int mode)
{
    for (int i = 0; i < 5; ++i) {
        QPalette p = Picture1[size_t(i)]->palette();
        p.setColor(QPalette::Window, i == mode ? kShown : palette().color(QPalette::Button));
        Picture1[size_t(i)]->setPalette(p);
    }
}

// Takes over the new count, the remembered list and the indicator after the rows were read. A
// failed read returns early and leaves those three as they were. The mode is used as an index, so
// it has to be 0 to 4.
bool ReserveListForm::showList(int mode, const ReserveQuery& q)
{
    if (!readRows(q))
        return false;
    list.counts[size_t(mode)] = int(list.rows.size());
    showCounts();
    list.shown = ListShown{mode, q};
    list.shownCount = int(list.rows.size());
    indicate(mode);
    TDBGrid1->setFocus();
    return true;
}

void ReserveListForm::imCalendar1_Change()
{
    ReserveHandover& h = list.handover;
    const QDate day = imCalendar1->value();
    // The chosen day is kept in the handover, so the screen opened next starts from it.
    h.ReserveDate = day;
    const bool counted = ReserveList_CountDay(list, day, firstActivation_, env::today());
    // Shown before the result is tested, so that counts obtained before a failure still appear.
    showCounts();
    if (!counted)
        return;
    list.captions[0] = ReserveQuery_DayCaption(day);
    showCounts();
    if (!readRows(list.CountSql[0]))
        return;
    list.counts[0] = int(list.rows.size());
    showCounts();
    // With a restore pending, the day's rows are read but not recorded as the shown list;
    // Form_Activate puts the remembered one up right after.
    if (!h.ListRestore) {
        list.shown = ListShown{0, list.CountSql[0]};
        list.shownCount = int(list.rows.size());
        indicate(0);
    }
    TDBGrid1->setFocus();
}

bool ReserveListForm::Counts_Refresh()
{
    const bool ok = ReserveList_RefreshCounts(list);
    showCounts();
    return ok;
}

// The panel's visibility is itself the mark that a period is being entered; there is no separate
// flag to keep in step.
bool ReserveListForm::periodShown() const
{
    return Picture2->isVisible();
}

void ReserveListForm::SSCommand2_Click(int index)
{
    // With the panel open, the list buttons lead back to its first date, so the period is either
    // confirmed or cancelled first.
    if (periodShown()) {
        imDate1[0]->setFocus();
        return;
    }
    const QDate day = imCalendar1->value();
    switch (index) {
    case 0:
        list.CountSql[0] = ReserveQuery_Day(day);
        // The day's loan cars are counted along with its list. If that fails, the list and the
        // caption stay as they were.
        if (!ReserveList_CountLoanCars(list, day)) {
            showCounts();
            return;
        }
        list.captions[0] = ReserveQuery_DayCaption(day);
        showCounts();
        break;
    case 1:
        list.captions[1] = ReserveQuery_MonthCaption(day);
        showCounts();
        list.CountSql[1] = ReserveQuery_Month(day);
        break;
    case 2:
        list.CountSql[2] = ReserveQuery_All();
        break;
    case 3: {
        // The period panel stands in the middle of the screen.
        Picture2->adjustSize();
        Picture2->move((width() - Picture2->width()) / 2, (height() - Picture2->height()) / 2);
        Picture2->raise();
        Picture2->show();
        // Both dates start empty each time, so an earlier period is not taken over by mistake.
        imDate1[0]->setValue(QVariant());
        imDate1[1]->setValue(QVariant());
        imDate1[0]->setFocus();
        // No list is read yet: SSCommand4_Click(0) builds the query and shows the list once the
        // dates have passed the check.
        return;
    }
    case 4:
        // The limit is yesterday: on the 15th the query gets the 14th, and bookings planned for
        // today do not count as left over.
        list.CountSql[4] = ReserveQuery_LeftOver(env::today().addDays(-1));
        break;
    default:
        return;
    }
    // The cases that break end here with their query ready in CountSql, and the index serves as
    // the mode.
    showList(index, list.CountSql[size_t(index)]);
}

void ReserveListForm::SSCommand4_Click(int index)
{
    if (index == 1) {
        Picture2->hide();
        TDBGrid1->setFocus();
        return;
    }
    const QDate from = imDate1[0]->Value().toDate(), to = imDate1[1]->Value().toDate();
    // A refused period leaves the panel open with the dates as typed and puts the focus on the
    // first.
    if (!ReserveList_CheckPeriod(from, to)) {
        imDate1[0]->setFocus();
        return;
    }
    list.CountSql[3] = ReserveQuery_Period(from, to);
    list.captions[3] = ReserveQuery_PeriodCaption(from, to);
    showCounts();
    // Hidden before the list is shown, as showList() gives the focus to the grid underneath.
    Picture2->hide();
    showList(3, list.CountSql[3]);
}

// Gives -1 when nothing is chosen or the view's row lies past the end of the rows. Check-in and
// cancelling receive that value as it is.
int ReserveListForm::currentRow() const
{
    const QModelIndex i = TDBGrid1->currentIndex();
    return i.isValid() && i.row() < list.rows.size() ? i.row() : -1;
}

void ReserveListForm::setCurrentRow(int row)
{
    // A row outside the list is ignored, for example a remembered last row after the list became
    // shorter.
    if (row >= 0 && row < list.rows.size())
        TDBGrid1->setCurrentIndex(model_->index(row, 0));
}

void ReserveListForm::SSCommand1_Click(int index)
{
    if (periodShown()) {
        imDate1[0]->setFocus();
        return;
    }
    if (index == 0) {
        ReserveHandover& h = list.handover;
        h.ReserveFormCaller = EntryCaller::List;
        h.Entry = EntryMode::New;
        h.ReserveDate = imCalendar1->value();
        // An invalid time says that no slot was chosen; from this list just the day is known.
        h.ReserveTime = QTime();
        // Raised before the close, because Form_Unload reads it to decide which screen follows.
        list.OpenEntryOnClose = true;
        Screen_Close(this);
    } else if (index == 1) {
        applyOutcome(ReserveListFlow_CheckIn(list, currentRow()));
    } else if (index == 2) {
        applyOutcome(ReserveListFlow_Cancel(list, currentRow()));
    }
}

void ReserveListForm::Preview_PrevBtnClick(int btnNo)
{
    // The three callbacks choose the paper, draw a page and print for real. The page callback
    // ignores its argument and draws from list.run, which also holds the page number and page
    // count given here.
    Preview_Button(
        *preview, btnNo, list.run.pageNo, list.run.pageCount, [] { return ReserveList_SelectPaper(); },
        [this](int) { ReserveList_PrintPage(list.run); }, [this] { printOnPaper(); });
}

void ReserveListForm::printOnPaper()
{
    // The heading is the present text of the button whose list is shown, so the print names the
    // same day, month or period as the screen.
    applyOutcome(ReserveListFlow_Print(list, SSCommand2[size_t(list.shown.mode)]->text()));
}

void ReserveListForm::SSCommand3_Click(int index)
{
    // Index 2 ends the screen and is let through even while the period panel is open.
    if (periodShown() && index != 2) {
        imDate1[0]->setFocus();
        return;
    }
    switch (index) {
    case 0:
        printOnPaper();
        return;
    case 1: {
        const int row = currentRow();
        if (!ReserveList_RowChosen(row, QStringLiteral("詳細情報表示")))
            return;
        ReserveHandover& h = list.handover;
        // Reached with a valid row, since the test above returns otherwise. The booking is handed
        // over by its 車両No, the number in the first column.
        h.ReserveCarId = list.rows[row].車両No;
        h.ReserveFormCaller = EntryCaller::List;
        h.Entry = EntryMode::Correct;
        list.OpenEntryOnClose = true;
        Screen_Close(this);
        return;
    }
    case 2:
        Screen_Close(this);
        return;
    case 3:
        // The flow is given the start of the preview as a function, so it can decide itself when,
        // or whether, the preview opens.
        applyOutcome(ReserveListFlow_Preview(list, SSCommand2[size_t(list.shown.mode)]->text(), [this] {
            return Preview_Start(*preview, 15300, 10350, 90, [] { return ReserveList_SelectPaper(); });
        }));
        return;
    default:
        return;
    }
}

void ReserveListForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The preview is made on the first activation; a screen closed before that has none.
    if (preview)
        preview->Close();
    // Works on a copy with the old restore mark removed. It is set anew just for the way to the
    // entry screen, so the other two ways do not carry a remembered list along.
    ReserveHandover next = list.handover;
    next.ListRestore.reset();
    if (list.OpenEntryOnClose) {
        // The entry screen hands this back when it returns here, so that the list shows it again.
        next.ListRestore = list.shown;
        ReserveChain_Open(this, Screen_Opening<ScreenId::ReserveForm>(next));
    } else if (next.ListFromSchedule) {
        // Without an entry to open, the way back is the day schedule if the list was opened from
        // there, otherwise the main screen.
        ReserveChain_Open(this, Screen_Opening<ScreenId::ScheduleForm>(next));
    } else {
        ReserveMain_Restore(this, next);
    }
}

void ReserveListForm::closeByOutcome()
{
    Screen_Close(this);
}

} // namespace lm::reservations
