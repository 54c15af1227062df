/*
 * Builds the grid, judgement, condition and visual parts of the service screens and keeps them in
 * step with the job's engine. Data comes in two ways: the grid model holds a reference to the job
 * and reads its cells at every query, while the other parts copy engine values into their controls
 * when a show, fill or refresh call asks for it. User actions leave as signals carrying an index
 * or a cell, and nothing here writes to the engine. After the engine changes, the grid therefore
 * needs a refresh, and the other parts their own show call, before the new values appear.
 */
#include "service/screens/ui/skr_widgets.h"

#include "base/era_dates.h"
#include "base/files.h"
#include "controls/ImNumber.h"
#include "controls/LvGauge.h"
#include "controls/twips.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/wear_limits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace lm::service
{

namespace
{

QString amount(double v, const QString& pattern)
{
    return vb::Format(v, pattern);
}

// The lowest byte is red and the third is blue, the reverse of Qt's 0xRRGGBB order. For example
// 0x0000FFFF gives red 255, green 255, blue 0, which is yellow.
QColor colourOf(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void paintLabel(QLabel* l, qint32 back, qint32 fore)
{
    // A label leaves its background to its parent unless this is on, so the Window colour set
    // below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colourOf(back));
    p.setColor(QPalette::WindowText, colourOf(fore));
    l->setPalette(p);
}

QLabel* panel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Indexed by grid column, so the order here must follow the column constants, as must the width
// table in the panel's constructor.
const char16_t* kHeadings[GridColumns] = {
    u"",     u"",     u"部品名", u"前回交換日", u"交換距離", u"交換予定日", u"整備スケジュール",
    u"工賃", u"時間", u"部品代", u"個数",       u"金　額"};

// Columns without a case give a null string, which Qt treats as no tool tip.
QString headingTip(int column)
{
    switch (column) {
    case ColName:
        return QStringLiteral("後日整備の部品名をダブルクリックすると今回整備に変更できます。");
    case ColLastDate:
        return QStringLiteral("この列をクリックすると前回交換日を変更できます。");
    case ColLastKm:
        return QStringLiteral("この列をクリックすると前回交換距離を変更できます。");
    case ColDueDate:
        return QStringLiteral("この列をクリックすると交換予定日を変更できます。　変更すると整備スケジュールが"
                              "緑色表示されます。");
    case ColLabour:
        return QStringLiteral("工賃は１００円以下切り上げた値がセットされます。　この列をクリックすると工賃を"
                              "直接入力できます。");
    case ColQty:
        return QStringLiteral("この列をクリックすると個数を直接入力できます。　個数が入力されると設定された単"
                              "価から部品代が自動算出されます。");
    case ColBar:
        return QStringLiteral(
            "白色=不適合  黄色=今回整備  灰色=後日整備  青色=整備不要  緑色=交換予定日変更  を表わします。");
    default:
        return QString();
    }
}

} // namespace

// -- grid ------------------------------------------------------------------------------------------

SkrGridModel::SkrGridModel(const SkrJob& job, bool tips, QObject* parent)
    : QAbstractTableModel(parent), job_(job), tips_(tips)
{
}

// A table has no child rows, so a valid parent must answer 0. The count is read live from the
// engine, whereas shownRows_ holds what the view was last told.
int SkrGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : job_.engine.partCount();
}

int SkrGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GridColumns;
}

QVariant SkrGridModel::data(const QModelIndex& index, int role) const
{
    // Read through the reference at each query, so the job has to outlive the model.
    const SkrEngine& e = job_.engine;
    const int r = index.row(), c = index.column();
    // The engine's count can differ from the one the view last learned, so a row outside it gets
    // an empty answer instead of a read past the cells.
    if (r < 0 || r >= e.partCount())
        return {};
    // The gauge delegate asks for value and colour in two separate queries, and the bar is worked
    // out anew for each, so it follows the engine without a cache.
    if (c == ColBar && (role == LvGaugeDelegate::ValueRole || role == LvGaugeDelegate::ColorRole)) {
        const std::optional<SkrBar> bar = Skr_Bar(e, r, 0);
        // A row has a meter only if it is ticked, has a due date and Skr_Bar yields a bar.
        // Otherwise both roles come back empty.
        if (!bar || !e.grid.ticked(r) || e.grid.at(ColDueDate, r).toString().isEmpty())
            return {};
        return role == LvGaugeDelegate::ValueRole ? QVariant(bar->value) : QVariant(qlonglong(bar->color));
    }
    // The comparison relies on the column order: labour and the columns after it (time, part cost,
    // quantity, amount) are figures and go right, as does the last mileage, which stands further
    // left.
    if (role == Qt::TextAlignmentRole)
        return c >= ColLabour || c == ColLastKm ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QVariant& v = e.grid.at(c, r);
    // The bar column gives no text because its delegate draws from the gauge roles above. The
    // money columns are grouped by thousands, so 12500 reads 12,500.
    switch (c) {
    case ColTick:
        return e.grid.ticked(r) ? QStringLiteral("○") : QString();
    case ColBar:
    case ColDiagnosis:
        return QString();
    case ColLabour:
    case ColPartCost:
    case ColAmount:
        return amount(e.grid.number(c, r), QStringLiteral("###,###"));
    case ColTime:
        return amount(e.grid.number(c, r), QStringLiteral("###"));
    default:
        return v.toString();
    }
}

QVariant SkrGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= GridColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(kHeadings[section]);
    if (role == Qt::ToolTipRole && tips_)
        return headingTip(section);
    return {};
}

// A changed row count needs a model reset, which makes the view drop its current cell and
// selection. With the same count only dataChanged goes out, so the user's cell survives.
// shownRows_ starts at 0, so the first load with rows takes the reset path.
void SkrGridModel::reload()
{
    // The masters decide the rows once; later reloads only change cells.
    if (rowCount() != shownRows_) {
        beginResetModel();
        shownRows_ = rowCount();
        endResetModel();
        return;
    }
    // An empty grid has no valid corner cells to name in the signal.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, GridColumns - 1));
}

// Reports on the press, not the release, and for whichever mouse button was used.
void SkrClickLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    Q_EMIT clicked();
}

SkrSchedulePanel::SkrSchedulePanel(const SkrJob& job, bool tips, QWidget* parent) : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(1);
    // The month scale stands over the schedule column (placed when the grid's columns move).
    scale_ = new QWidget(this);
    // The strip has no layout. Its labels are positioned by placeMonthScale, which has to run
    // again whenever the bar column moves or changes width.
    scale_->setFixedHeight(16);
    // Thirteen labels mark the ends of twelve steps, so the first and last stand on the two edges
    // of the bar column.
    for (int i = 0; i < 13; ++i) {
        Label2[size_t(i)] = new QLabel(scale_);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[size_t(i)]->setAlignment(Qt::AlignCenter);
    }
    box->addWidget(scale_);
    TDBGrid1 = new QTableView(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    model = new SkrGridModel(job, tips, this);
    TDBGrid1->verticalHeader()->setVisible(false);
    TDBGrid1->setModel(model);
    TDBGrid1->setItemDelegateForColumn(ColBar, new LvGaugeDelegate(24, this));
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(17);
    TDBGrid1->setColumnHidden(ColDiagnosis, true);
    // Pixels by grid column; a 0 means the width is not set here.
    const int widths[GridColumns] = {22, 0, 196, 80, 60, 80, 216, 56, 36, 58, 36, 64};
    for (int c = 0; c < GridColumns; ++c)
        if (widths[c] > 0)
            TDBGrid1->setColumnWidth(c, widths[c]);
    // The 17 is the row height set above, so the two must change together for kVisibleBars rows to
    // fit.
    TDBGrid1->setMinimumHeight(17 * kVisibleBars + 26);
    box->addWidget(TDBGrid1, 1);
    auto* foot = new QHBoxLayout;
    auto* legend =
        panel(QStringLiteral("白=不適合  黄=今回整備  灰=後日整備  青=整備不要  緑=予定変更"), this);
    legend->setObjectName(QStringLiteral("SSPanel2_25"));
    foot->addWidget(legend, 1);
    foot->addWidget(panel(QStringLiteral("合 計 金 額"), this));
    total = panel(QString(), this);
    total->setObjectName(QStringLiteral("SSPanel2_24"));
    total->setMinimumWidth(110);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    foot->addWidget(total);
    box->addLayout(foot);
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the old one. The invalid index reported when the current cell is
    // lost is not passed on.
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    Q_EMIT cellChanged(current.row(), current.column(), visibleRowOf(current.row()));
            });
    connect(TDBGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { Q_EMIT doubleClicked(i.row(), i.column()); });
    // The scale lies outside the table, so it does not follow scrolling or column changes by
    // itself.
    connect(TDBGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &SkrSchedulePanel::placeMonthScale);
    connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
            &SkrSchedulePanel::placeMonthScale);
}

// The column's position is relative to the viewport and is mapped to this panel. That also serves
// as the position within scale_, since the layout has no side margins. At a width of 216 the steps
// are 18 pixels: label 3 is centred at x0 + 54 and spans x0 + 46 to x0 + 62. Multiplying before
// dividing keeps rounding from adding up along the scale.
void SkrSchedulePanel::placeMonthScale()
{
    const int x0 = TDBGrid1->viewport()->mapTo(this, QPoint(TDBGrid1->columnViewportPosition(ColBar), 0)).x();
    const int width = TDBGrid1->columnWidth(ColBar);
    for (int i = 0; i < 13; ++i) {
        const int centre = x0 + width * i / 12;
        Label2[size_t(i)]->setGeometry(centre - 8, 0, 16, 16);
    }
}

void SkrSchedulePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeMonthScale();
}

// Thirteen labels two months apart cover 24 months. In November they read 11, 1, 3, 5, 7, 9, 11
// and so on, ending with 11 again. addMonths shortens the day where needed, so 31 December plus
// two months is still February.
void SkrSchedulePanel::setMonthScale(bool shown)
{
    const QDate today = env::today();
    for (int i = 0; i < 13; ++i)
        Label2[size_t(i)]->setText(shown ? QString::number(today.addMonths(2 * i).month()) : QString());
}

void SkrSchedulePanel::refresh(const SkrJob& job)
{
    model->reload();
    total->setText(job.engine.totalCaption);
}

// The order matters: a reload may reset the model and lose the current cell, so the cell is set
// last, and the view then scrolls to it even after a jump to the top.
void SkrSchedulePanel::apply(const SkrJob& job, const SkrRequest& q)
{
    if (q.reload)
        refresh(job);
    if (q.scrollTop)
        TDBGrid1->scrollToTop();
    // A negative row or column means "keep the present one", or 0 if there is no current cell.
    // With the cursor at row 2, column 3, a request for row 4 and column -1 goes to row 4, column
    // 3. A move made here also emits cellChanged, just as a user's click does.
    if (q.currentRow >= 0 || q.currentColumn >= 0) {
        const QModelIndex now = TDBGrid1->currentIndex();
        const int row = q.currentRow >= 0 ? q.currentRow : std::max(0, now.row());
        const int column = q.currentColumn >= 0 ? q.currentColumn : std::max(0, now.column());
        TDBGrid1->setCurrentIndex(model->index(row, column));
    }
}

// rowAt gives -1 when no row lies at the top edge, as in an empty grid; that counts as row 0 so
// visibleRowOf stays usable.
int SkrSchedulePanel::firstVisibleRow() const
{
    const int row = TDBGrid1->rowAt(0);
    return row < 0 ? 0 : row;
}

// -- judgements ---------------------------------------------------------------------------------------

SkrJudgeFrame::SkrJudgeFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    const char16_t* items[] = {u" ブレーキの効き具合", u" スピードメーターの状態", u" 舵取り車輪の横すべり ",
                               u" ヘッドライトの状態", u" 排気ガスの状態",         u" 警音器・騒音"};
    // Two blocks side by side, each an item column followed by its judgement column.
    for (int col = 0; col < 2; ++col) {
        g->addWidget(new QLabel(QStringLiteral("検査項目"), this), 0, col * 2);
        g->addWidget(new QLabel(QStringLiteral("判定"), this), 0, col * 2 + 1);
    }
    for (int i = 0; i < 6; ++i) {
        // Items 0 to 2 fill the left block and 3 to 5 the right. Item 4 gets row 2, column 2, with
        // its judgement in column 3.
        const int row = 1 + i % 3, col = (i / 3) * 2;
        g->addWidget(new QLabel(QString::fromUtf16(items[i]), this), row, col);
        auto* l = new SkrClickLabel(this);
        l->setObjectName(QStringLiteral("Label3_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(60);
        l->setFrameShape(QFrame::Box);
        paintLabel(l, kJudgeWhite, 0);
        Label3[size_t(i)] = l;
        g->addWidget(l, row, col + 1);
        connect(l, &SkrClickLabel::clicked, this, [this, i] { Q_EMIT clicked(i); });
    }
}

// `clickable` changes only the tool tip. The labels emit clicked either way, so the receiver has
// to decide whether a click counts.
void SkrJudgeFrame::showJudges(const JudgeLabels& labels, bool clickable)
{
    for (int i = 0; i < 6; ++i) {
        QLabel* l = Label3[size_t(i)];
        l->setText(labels[size_t(i)].text);
        paintLabel(l, labels[size_t(i)].back, labels[size_t(i)].fore);
        l->setToolTip(clickable ? QStringLiteral("クリックすると判定結果を変更できます。") : QString());
    }
}

// Returns texts and colours to the state the constructor left; the tool tips stay as they are.
void SkrJudgeFrame::clear()
{
    for (QLabel* l : Label3) {
        l->clear();
        paintLabel(l, kJudgeWhite, 0);
    }
}

// -- conditions ---------------------------------------------------------------------------------------

SkrConditionFrame::SkrConditionFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("【 各種条件設定 】"), parent)
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    const char16_t* captions[] = {u"運転条件", u"難易度", u"車格"};
    for (int i = 0; i < 3; ++i) {
        auto* head = panel(QString::fromUtf16(captions[i]), this);
        head->setObjectName(QStringLiteral("SSPanel2_%1").arg(i));
        g->addWidget(head, 0, i);
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setMinimumWidth(140);
        Combo1[size_t(i)] = c;
        g->addWidget(c, 1, i);
        // Lets the frame see Enter before the list does.
        c->installEventFilter(this);
        // activated comes only from a user's choice, also when the same entry is picked again, and
        // not from setCurrentIndex.
        connect(c, &QComboBox::activated, this, [this, i](int choice) { Q_EMIT chosen(i, choice); });
    }
}

void SkrConditionFrame::fill(const SkrEngine& e)
{
    // The order matches the captions and the choices in showChoices; the index i ties all three
    // together.
    const QStringList* lists[] = {&e.conditions, &e.difficulties, &e.classes};
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker block(Combo1[size_t(i)]);
        Combo1[size_t(i)]->clear();
        Combo1[size_t(i)]->addItems(*lists[i]);
        // Adding entries to an empty list selects the first one, so the choice is cleared
        // afterwards. The blocker keeps the list silent until the end of each pass.
        Combo1[size_t(i)]->setCurrentIndex(-1);
    }
}

void SkrConditionFrame::showChoices(const SkrEngine& e)
{
    const int choices[] = {e.condition, e.difficulty, e.vehicleClass};
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker block(Combo1[size_t(i)]);
        // An index of -1 leaves the list showing no choice.
        Combo1[size_t(i)]->setCurrentIndex(choices[i]);
    }
}

// Return and the keypad's Enter are reported and swallowed, so the list itself does not act on
// them. Other keys pass through.
bool SkrConditionFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int i = 0; i < 3; ++i)
            if (watched == Combo1[size_t(i)] && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                Q_EMIT enterPressed(i);
                return true;
            }
    }
    return QGroupBox::eventFilter(watched, event);
}

// -- visual tab ---------------------------------------------------------------------------------------

const std::array<QString, 8>& Wear_Tags()
{
    // Built at the first call and shared afterwards, so the returned reference stays valid. The
    // order is that of the boxes: tyres 0 to 3, then pads and linings 4 to 7, each front left,
    // front right, rear left, rear right.
    static const std::array<QString, 8> tags = {
        QStringLiteral("前輪の左ﾀｲﾔの残溝"),           QStringLiteral("前輪の右ﾀｲﾔの残溝"),
        QStringLiteral("後輪の左ﾀｲﾔの残溝"),           QStringLiteral("後輪の右ﾀｲﾔの残溝"),
        QStringLiteral("前輪の左ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚"), QStringLiteral("前輪の右ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚"),
        QStringLiteral("後輪の左ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚"), QStringLiteral("後輪の右ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚")};
    return tags;
}

SkrVisualTab::SkrVisualTab(QWidget* parent) : QWidget(parent)
{
    auto* box = new QHBoxLayout(this);
    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture3->setPixmap(QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("SKR記号.gif"))));
    // The marks are children of the picture and placed in its coordinates, so its size is fixed
    // and the layout cannot stretch it away from them.
    Picture3->setFixedSize(Twips_ToPixels(8850), Twips_ToPixels(6300));
    box->addWidget(Picture3);
    const QVector<print::ScreenPlace> places =
        print::ScreenPlaces_Load(QStringLiteral(":/screens/SkrForm.tsv"));
    for (int i = 0; i < kItemLines; ++i) {
        Label4[size_t(i)] = new QLabel(Picture3);
        Label4[size_t(i)]->setObjectName(QStringLiteral("Label4_%1").arg(i));
        auto* mark = new SkrClickLabel(Picture3);
        mark->setObjectName(QStringLiteral("Label5_%1").arg(i));
        Label5[size_t(i)] = mark;
        for (QLabel* l : {Label4[size_t(i)], static_cast<QLabel*>(mark)}) {
            l->setAlignment(Qt::AlignCenter);
            // A label without an entry in the place table keeps its default geometry.
            if (const print::ScreenPlace* p = print::ScreenPlaces_Find(
                    places, l == mark ? QStringLiteral("Label5") : QStringLiteral("Label4"), i))
                l->setGeometry(Twips_ToPixels(p->left), Twips_ToPixels(p->top), Twips_ToPixels(p->width),
                               Twips_ToPixels(p->height));
        }
        connect(mark, &SkrClickLabel::clicked, this, [this, i] { Q_EMIT markClicked(i); });
    }
    auto* wear = new QGroupBox(QStringLiteral("タイヤの残溝・パッド/ライニングの残厚 (mm)"), this);
    auto* g = new QGridLayout(wear);
    const char16_t* rows[] = {u"タイヤ 前輪", u"タイヤ 後輪", u"パッド 前輪", u"ライニング 後輪"};
    g->addWidget(new QLabel(QStringLiteral("左"), wear), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("右"), wear), 0, 2);
    for (int i = 0; i < 8; ++i) {
        auto* n = new ImNumber(wear);
        n->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
        n->setRange(0, settings::kWearMeasureMaxMm);
        n->setDisplayFormat(QStringLiteral("#0.0"));
        n->setInputDecimals(1);
        n->setToolTip(Wear_Tags()[size_t(i)]);
        imNumber2[size_t(i)] = n;
        // Two boxes a row, left and right. Box 5 lands in row 3, column 2, beside the row caption
        // for the front pads, which the loop below puts in row 1 + 2.
        g->addWidget(n, 1 + i / 2, 1 + i % 2);
        n->installEventFilter(this);
        connect(n, &ImNumber::LostFocus, this, [this, i] { Q_EMIT wearLeft(i); });
        // Passes on the rejected figure itself, so the receiver can tell which limit was crossed.
        connect(n, &ImNumber::InvalidRange, this,
                [this, i](double typed) { Q_EMIT wearOutOfRange(i, typed); });
    }
    for (int r = 0; r < 4; ++r)
        g->addWidget(new QLabel(QString::fromUtf16(rows[r]), wear), 1 + r, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(wear);
    side->addStretch(1);
    box->addLayout(side);
    box->addStretch(1);
}

void SkrVisualTab::showMarks(const SkrEngine& e, const QStringList& itemNames)
{
    for (int i = 0; i < kItemLines; ++i) {
        Label4[size_t(i)]->setText(e.itemMark[size_t(i)]);
        Label5[size_t(i)]->setText(e.StateMarkText[size_t(i)]);
        // value(i) gives an empty string past the end of the list, so a short name list only
        // leaves tool tips blank.
        Label4[size_t(i)]->setToolTip(itemNames.value(i));
    }
}

// Signals are blocked so that filling the boxes is not reported as input.
void SkrVisualTab::showWear(const SkrEngine& e)
{
    for (int i = 0; i < 8; ++i) {
        QSignalBlocker block(imNumber2[size_t(i)]);
        imNumber2[size_t(i)]->setValue(double(e.wear[size_t(i)]));
    }
}

// Unlike the condition frame's filter, this one does not swallow Enter: wearEnter goes out first,
// and then the box still receives the key.
bool SkrVisualTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int i = 0; i < 8; ++i)
            if (watched == imNumber2[size_t(i)] && (key == Qt::Key_Return || key == Qt::Key_Enter))
                Q_EMIT wearEnter(i);
    }
    return QWidget::eventFilter(watched, event);
}

// The returned function keeps the bare `owner` pointer, so it must not be called once that widget
// is gone. Each call builds a fresh dialog, and nullopt means that no value was given.
SkrAsk Skr_DialogAsk(QWidget* owner)
{
    return [owner](const SkrInput& in) -> std::optional<QVariant> {
        ValueInputDialog dialog(owner);
        ValueInputDialog::Request r;
        r.title = in.title;
        r.prompt = in.prompt;
        r.date = in.date;
        r.dateFormat = DateForm_Pattern(DateKind::Month);
        r.start = in.value;
        // Requests without a format of their own get a whole-number one.
        r.format = in.format.isEmpty() ? QStringLiteral("#####0") : in.format;
        r.upper = in.upper;
        r.lower = in.lower;
        r.rangeMessage = in.rangeMessage;
        const QVariant v = dialog.ask(r);
        // For a number, -1 stands for no answer, so -1 itself cannot be entered as a value even if
        // the limits allow it.
        if (!in.date && v.typeId() != QMetaType::QDate && v.toDouble() == -1)
            return std::nullopt;
        // For a date, an answer of another type means none was given.
        if (in.date && v.typeId() != QMetaType::QDate)
            return std::nullopt;
        return v;
    };
}

// `panels` is indexed directly, so it needs at least nine entries; 0 and 5 are not touched and may
// be null. The order number is written even when its panel is hidden.
void VehicleHeader_Show(const VehicleHeader& h, QLabel* const* panels)
{
    panels[1]->setText(h.name);
    panels[2]->setText(h.address1);
    panels[3]->setText(h.address2);
    panels[4]->setText(h.orderNo);
    panels[4]->setVisible(h.orderVisible);
    panels[6]->setText(h.carName);
    panels[7]->setText(h.model);
    panels[8]->setText(h.firstRegistration);
}

} // namespace lm::service
