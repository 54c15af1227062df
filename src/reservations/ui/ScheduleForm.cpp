/*
 * Shows the schedule of one day in a read-only grid and passes clicks on the grid and buttons to
 * the schedule flow functions. The date control decides the day: its Change signal runs
 * Schedule_Fill, which colours the date, reads the rows into sched and resets the model, and the
 * scroll bar works only by moving that date. Results of the flow functions go through apply, which
 * refills the grid when asked to, unless applyOutcome has already dealt with the result. On unload
 * the state in sched decides whether another screen of the chain opens or the main screen comes
 * back.
 */
#include "reservations/ui/ScheduleForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "controls/ImDate.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/date_forms.h"
#include "controls/form_helpers.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/page_run.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "reservations/reserve_print.h"
#include "reservations/schedule_screen.h"
#include "reservations/ui/reserve_chain.h"
#include "settings/paths.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace lm::reservations
{

// The grid's rows: the cells of the schedule as loaded, read only.
class ScheduleModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The model keeps only the pointer, so the grid must outlive its use here. The reset makes the
    // view drop its old indexes and ask for the row count again, which is why this is called after
    // each read even though the address stays the same.
    void setGrid(const ScheduleGrid* grid)
    {
        beginResetModel();
        grid_ = grid;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent means a cell, and cells of a flat table have no children. Before a grid
        // is set the table is empty.
        return parent.isValid() || !grid_ ? 0 : grid_->rowCount();
    }
    // Column 0 holds the time; columns 1 to 10 form five pairs of a narrow odd column and a wide
    // even one, so ① stands over column 2 and ⑤ over column 10.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 11; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!grid_ || !index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return Schedule_CellText(grid_->rows[index.row()], index.column());
        if (role == Qt::TextAlignmentRole && index.column() % 2 == 1)
            return int(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char16_t* const captions[11] = {
            u"入庫予定時刻", u"", u"①", u"", u"②", u"", u"③", u"", u"④", u"", u"⑤"};
        return section >= 0 && section < 11 ? QString::fromUtf16(captions[section]) : QString();
    }

private:
    const ScheduleGrid* grid_ = nullptr;
};

ScheduleForm::ScheduleForm() : Screen(ScreenId::ScheduleForm)
{
    togglesMenus = false;
    setWindowTitle(QStringLiteral("予約スケジュール"));
    auto* layout = new QVBoxLayout(this);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("日付"), this));
    imDate1 = new ImDate(this);
    imDate1->setObjectName(QStringLiteral("imDate1"));
    DateForm_Apply(imDate1, DateKind::Day);
    imDate1->setToolTip(
        QStringLiteral("左右矢印ボタンで日付の変更が出来ます。　当日は緑、それ以外は黄色で表示されます。"));
    imDate1->setFixedWidth(170);
    dateRow->addWidget(imDate1);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The bar serves as a pair of step buttons resting at 0 in the middle of its range. One arrow
    // press moves it by 10, which HScroll1_Change reads as one day; a page step of 1 rounds to no
    // day at all.
    HScroll1->setRange(-1000, 1000);
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(1);
    HScroll1->setFixedWidth(60);
    dateRow->addWidget(HScroll1);
    dateRow->addStretch();
    layout->addLayout(dateRow);
    const char16_t* helps[2] = {
        u"入庫予定時刻をダブルクリックすると予約受付を行ないます。\n★マークの無い車両登録番号をダブル"
        u"クリックすると予約の修正が出来ます。",
        u"赤色は休日、緑色は当日、黄色は当日以外の営業日"};
    auto* helpRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        helpPictures[size_t(i)] = new QLabel(this);
        helpRow->addWidget(helpPictures[size_t(i)]);
        helpRow->addWidget(new QLabel(QString::fromUtf16(helps[i]), this), 1);
    }
    layout->addLayout(helpRow);
    TDBGrid1 = new QTableView(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    model_ = new ScheduleModel(this);
    model_->setGrid(&sched.grid);
    TDBGrid1->verticalHeader()->hide();
    TDBGrid1->setModel(model_);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setColumnWidth(0, 100);
    for (int c = 1; c < 11; ++c)
        TDBGrid1->setColumnWidth(c, c % 2 == 1 ? 24 : 150);
    TDBGrid1->setMinimumSize(990, 420);
    layout->addWidget(TDBGrid1, 1);
    connect(TDBGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { Schedule_GridDblClick(i.row(), i.column()); });
    // The last button has no caption here; Form_Load gives it an icon, or a text when no icon
    // could be loaded.
    const char16_t* captions[6] = {u"入庫（一括）", u"予約受付", u"予約状況", u" 中断", u" 印字", u""};
    const char16_t* tips[6] = {u"表示されている全予約車両の入庫処理を行ないます。",
                               u"予約受付処理を行ないます。",
                               u"表示された日の予約車両情報を表示します。",
                               u"スケジュール表示を中断し予約メイン画面に戻ります。。",
                               u"",
                               u""};
    auto* row = new QHBoxLayout;
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        b->setMinimumWidth(i == 5 ? 40 : 100);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(b);
        SSCommand1[size_t(i)] = b;
        row->addWidget(b);
    }
    layout->addLayout(row);
    // Connected after the grid and its model exist, since Schedule_Fill uses both and the date
    // setup above could otherwise reach it too early.
    connect(imDate1, &ImDate::Change, this, [this] { Schedule_Fill(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, &ScheduleForm::HScroll1_Change);
    imDate1->installEventFilter(this);
}

ScheduleForm::~ScheduleForm() = default;

bool ScheduleForm::eventFilter(QObject* watched, QEvent* event)
{
    // The date is stepped with the arrows, never typed: the focus passes on to the bulk check-in.
    if (watched == imDate1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] { SSCommand1[0]->setFocus(); });
    return Screen::eventFilter(watched, event);
}

void ScheduleForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const char16_t* pictures[3] = {u"中断.gif", u"印刷.gif", u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"};
    // Picture i belongs to button 3 + i, so the three files go to buttons 3, 4 and 5.
    for (int i = 0; i < 3; ++i)
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(pictures[i])); !f.isEmpty())
            SSCommand1[size_t(3 + i)]->setIcon(QIcon(f));
    if (SSCommand1[5]->icon().isNull())
        SSCommand1[5]->setText(QStringLiteral("プレビュー"));
    const char16_t* helps[2] = {u"注意.gif", u"情報.gif"};
    for (int i = 0; i < 2; ++i)
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(helps[i])); !f.isEmpty())
            helpPictures[size_t(i)]->setPixmap(QPixmap(f));
    firstActivation_ = true;
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void ScheduleForm::Form_Activate()
{
    placeInArea(10);
    if (!firstActivation_)
        return;
    // Cleared before the work below, so an activation arriving meanwhile only places the window.
    firstActivation_ = false;
    // The preview and print buttons of the preview window dereference this pointer, so it is made
    // before the first fill. Form_Unload tests it because the screen may close before any
    // activation.
    preview = std::make_unique<Preview>();
    connect(preview.get(), &Preview::PrevBtnClick, this, &ScheduleForm::Preview_PrevBtnClick);
    const int year = env::today().year();
    Calendar_Days(holidaySettings(), year);
    // The marks must be loaded before the date is set, because setting it can run Schedule_Fill,
    // which looks up rest days in them. In 2024 the years passed are 2023 and 2026, so stepping
    // past a year's end still finds marks.
    marks_ = Calendar_DaysOfYears(holidaySettings(), year - 1, year + 2);
    sched.ReturnTo = ScheduleReturn::Month;
    const QDate handed = sched.handover.ReserveDate;
    imDate1->setValue(handed.isValid() ? handed : env::today());
    // Setting the date normally fills the grid through Change. If there are still no rows, for
    // instance because the control already held that day and sent no signal, the fill is run
    // directly.
    if (sched.grid.rows.isEmpty())
        Schedule_Fill();
    SSCommand1[0]->setFocus();
}

QDate ScheduleForm::shownDate() const
{
    // The result can be an invalid date. Schedule_Fill and HScroll1_Change test for that; the flow
    // functions receive it as it is.
    return imDate1->Value().toDate();
}

void ScheduleForm::Schedule_Fill()
{
    const QDate day = shownDate();
    if (!day.isValid())
        return;
    // Today green, another business day yellow, a rest day red.
    if (Calendar_IsRestDay(marks_, day))
        Ctl_ForceColors(imDate1, 0x0000FF, 0xFFFFFF);
    else if (day == env::today())
        Ctl_ForceColors(imDate1, 0x008000, 0xFFFFFF);
    else
        Ctl_ForceColors(imDate1, 0x00FFFF, 0x000000);
    // The model is reset before the result is looked at, because even a failed read may have
    // changed the rows it points to.
    const bool read = Schedule_Read(sched, day);
    model_->setGrid(&sched.grid);
    if (!read)
        return;
    // With no rows this index is invalid, which simply leaves the grid without a current cell.
    TDBGrid1->setCurrentIndex(model_->index(0, 0));
    TDBGrid1->scrollToTop();
}

void ScheduleForm::apply(const ScheduleOutcome& outcome)
{
    // applyOutcome comes first; the grid is read again only when it returns false and the flow
    // asked for a refill.
    if (!applyOutcome(outcome.outcome) && outcome.refill)
        Schedule_Fill();
}

void ScheduleForm::HScroll1_Change(int value)
{
    if (value == 0)
        return;
    const QDate day = shownDate();
    // Ten units make a day, rounded to the nearest: 10 gives 1, -10 gives -1, 300 gives 30, and 4
    // gives 0, which leaves the date alone. The ends of the range give 100 days either way.
    const int days = int(std::lround(value / 10.0));
    // The bar goes back to 0 so that the next press counts from rest; left at 10, a second press
    // would reach 20 and jump two days. Signals are blocked so the reset does not call this
    // handler again.
    HScroll1->blockSignals(true);
    HScroll1->setValue(0);
    HScroll1->blockSignals(false);
    // Changing the date is enough, as its Change signal refills the grid.
    if (day.isValid() && days != 0)
        imDate1->setValue(day.addDays(days));
}

void ScheduleForm::Schedule_GridDblClick(int row, int column)
{
    apply(ScheduleFlow_Pick(sched, row, column, shownDate()));
}

void ScheduleForm::Preview_PrevBtnClick(int btnNo)
{
    // Counted from the current rows on each click, since the grid may have been refilled after the
    // preview was opened.
    const int pages = Print_PageCount(sched.grid.rowCount(), kScheduleRowsPerPage);
    Preview_Button(
        *preview, btnNo, sched.PageNo, pages, Schedule_SelectPaper,
        [this](int page) { Schedule_PrintPage(sched.grid, imDate1->text(), page); },
        [this] { apply(ScheduleFlow_Print(sched, imDate1->text())); });
}

void ScheduleForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 0:
        apply(ScheduleFlow_CheckInAll(sched, shownDate()));
        return;
    case 1:
    case 2:
    case 3:
        // The three buttons share one call; the index tells the flow which way the user is
        // leaving.
        apply(ScheduleFlow_Leave(sched, index, shownDate()));
        return;
    case 4:
        apply(ScheduleFlow_Print(sched, imDate1->text()));
        return;
    case 5:
        // Starting the preview is handed over as a callback, so the flow function controls when it
        // happens.
        apply(ScheduleFlow_Preview(sched, imDate1->text(), [this] {
            return Preview_Start(*preview, 12540, 10120, 100, Schedule_SelectPaper);
        }));
        return;
    default:
        return;
    }
}

void ScheduleForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The preview is a separate object held by this screen, so it is closed before the next screen
    // comes up.
    if (preview)
        preview->Close();
    // Exactly one of the two follows: the next screen of the chain if one is set, otherwise the
    // main screen, which gets the hand-over back for its next opening.
    const ScheduleClosing next = Schedule_Closing(sched);
    if (next.opens)
        ReserveChain_Open(this, *next.opens);
    else
        ReserveMain_Restore(this, next.handover);
}

void ScheduleForm::closeByOutcome()
{
    Screen_Close(this);
}

} // namespace lm::reservations
