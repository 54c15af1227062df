#include "service/older/ui/VintraScreen.h"

#include "service/older/ui/AftMent7y0Form1.h"
#include "service/older/ui/AftMent7y0Form2.h"
#include "service/older/ui/SKR7y0Form1.h"
#include "service/older/ui/SKR7y0Form2.h"

#include "base/ext_process.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvGauge.h"
#include "controls/button_focus.h"
#include "controls/date_forms.h"
#include "controls/form_helpers.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/item_marks.h"
#include "print/marks.h"
#include "service/older/vintra_flow.h"
#include "service/screens/afm_logic.h"
#include "service/screens/skr_load.h"
#include "service/screens/skr_save.h"
#include "service/screens/ui/skr_widgets.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::service
{

namespace
{

constexpr int kRowHeight = 22;
constexpr int kHeaderHeight = 24;

void paint(QWidget* w, qint32 back, qint32 fore)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColor(quint32(back)));
    p.setColor(QPalette::Base, vbColor(quint32(back)));
    p.setColor(QPalette::WindowText, vbColor(quint32(fore)));
    p.setColor(QPalette::Text, vbColor(quint32(fore)));
    w->setPalette(p);
}

} // namespace

// The grid's cells, fetched row by row through the engine's bookmarks as the unbound grid asks for them.
class VintraGridModel : public QAbstractTableModel
{
public:
    VintraGridModel(const VintraEngine& e, const VintraGrid& g, const QString& partHeader, QObject* parent)
        : QAbstractTableModel(parent), e_(e), g_(g), partHeader_(partHeader)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !shown_ ? 0 : int(g_.data.size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return VintraCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant bookmark = e_.Grid_Bookmark(QVariant(), index.row() + 1);
        if (bookmark.isNull())
            return QVariant();
        const QVariant v = e_.Grid_CellValue(g_, bookmark, index.column());
        if (role == Qt::TextAlignmentRole)
            return index.column() == 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        switch (index.column()) {
        case 0:
            return v.toInt() != 0 ? QStringLiteral("ﾚ") : QString();
        case 3:
        case 5:
            return v.metaType().id() == QMetaType::QDate
                       ? vb::FormatDate(v.toDate(), QStringLiteral("gggee年mm月"))
                       : QString();
        case 4:
            return v.metaType().id() == QMetaType::QString
                       ? QString()
                       : vb::Format(v.toDouble(), QStringLiteral("#,##0"));
        default:
            return v.toString();
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        const QString captions[] = {QString(),
                                    QString(),
                                    partHeader_,
                                    QStringLiteral("前回日付"),
                                    QStringLiteral("前回距離"),
                                    QStringLiteral("次回日付")};
        return captions[section];
    }
    void reload(bool shown)
    {
        beginResetModel();
        shown_ = shown;
        endResetModel();
    }
    void rowChanged(int row) { Q_EMIT dataChanged(index(row, 0), index(row, VintraCols - 1)); }

private:
    const VintraEngine& e_;
    const VintraGrid& g_;
    QString partHeader_;
    bool shown_ = false;
};

VintraScreen::VintraScreen(const VintraScreenSpec& variant)
    : Screen(variant.screen), variant_(variant),
      engine_(variant.family, VintraSettings::current(), env::today())
{
    ops_ = VintraOps_Make(engine_);
    setWindowTitle(variant.caption);
    build();
}

VintraScreen::~VintraScreen() = default;

// ---- building ---------------------------------------------------------------------------------------

void VintraScreen::build()
{
    auto* box = new QVBoxLayout(this);
    box->addWidget(buildHeader());
    SSTab1 = new QTabWidget(this);
    auto* tab0 = new QWidget;
    auto* row = new QHBoxLayout(tab0);
    QWidget* schedule = buildSchedule();
    row->addWidget(schedule, 0, Qt::AlignTop);
    row->addWidget(buildSide(), 0, Qt::AlignTop);
    SSTab1->addTab(tab0, QStringLiteral("整備ｽｹｼﾞｭｰﾙと検査機器による検査結果"));
    if (variant_.family == VintraFamily::ServiceFeature)
        SSTab1->addTab(buildDiagram(), QStringLiteral("点検個所の指示"));
    box->addWidget(SSTab1);
    buildPopup(schedule);

    auto* bottom = new QHBoxLayout;
    auto* legend = new QLabel(QStringLiteral(
        "ﾚﾏｰｸ=対象部品　⇔　無=不適合   黄=今回整備   灰=後日整備   青=整備不要   緑=予定変更"));
    legend->setFrameShape(QFrame::Panel);
    bottom->addWidget(legend, 1);
    auto* focus = new ButtonFocusColour(this);
    const char* captions[] = {"OK", "ｷｬﾝｾﾙ", "印字"};
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]));
        SSCommand1[size_t(i)]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        focus->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    SSCommand1[1]->installEventFilter(this);
    SSTab1->installEventFilter(this);
    for (int i : {2, 0, 1})
        bottom->addWidget(SSCommand1[size_t(i)]);
    box->addLayout(bottom);
    for (QPushButton* b : SSCommand2)
        focus->watch(b);
}

QWidget* VintraScreen::buildHeader()
{
    auto* frame = new QGroupBox;
    auto* g = new QGridLayout(frame);
    for (int i = 0; i < 10; ++i) {
        imText1[size_t(i)] = new ImText;
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        imText1[size_t(i)]->installEventFilter(this);
        connect(imText1[size_t(i)], &ImText::Change, this, [this, i] { imText1_Change(i); });
    }
    const bool typed = variant_.followUp;
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setReadOnly(!typed);
    for (int i : {4, 5, 6, 7, 8})
        imText1[size_t(i)]->setReadOnly(true);
    imText1[0]->setMaximumWidth(90);
    imText1[1]->setMaximumWidth(60);
    imText1[2]->setMaximumWidth(40);
    imText1[3]->setMaximumWidth(70);
    for (int i : {4, 5, 6})
        imText1[size_t(i)]->setMaximumWidth(300);
    imText1[7]->setMaximumWidth(140);
    imText1[9]->setMaximumWidth(200);
    auto* plate = new QHBoxLayout;
    for (int i = 0; i < 4; ++i)
        plate->addWidget(imText1[size_t(i)]);
    g->addWidget(new QLabel(QStringLiteral("登録番号")), 0, 0);
    g->addLayout(plate, 0, 1);
    imDate1 = new ImDate;
    imDate1->setObjectName(QStringLiteral("imDate1"));
    imDate1->setReadOnly(true);
    DateForm_Apply(imDate1, DateKind::Month);
    imDate1->installEventFilter(this);
    imDate1->setMaximumWidth(150);
    g->addWidget(new QLabel(QStringLiteral("初度登録")), 0, 2);
    g->addWidget(imDate1, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("依頼者")), 1, 0);
    g->addWidget(imText1[4], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("車台番号")), 1, 2);
    g->addWidget(imText1[5], 1, 3);
    g->addWidget(new QLabel(QStringLiteral("電話")), 2, 0);
    g->addWidget(imText1[6], 2, 1);
    SSFrame1_1 = new QGroupBox;
    auto* order = new QHBoxLayout(SSFrame1_1);
    order->setContentsMargins(0, 0, 0, 0);
    Label4_0 = new QLabel(QStringLiteral("受注番号"));
    order->addWidget(Label4_0);
    order->addWidget(imText1[7]);
    SSFrame1_1->setEnabled(false);
    g->addWidget(SSFrame1_1, 2, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("担当者")), 3, 0);
    g->addWidget(imText1[9], 3, 1);
    return frame;
}

QWidget* VintraScreen::buildSchedule()
{
    auto* w = new QWidget;
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    auto* heads = new QHBoxLayout;
    const std::pair<int, QString> texts[] = {{0, variant_.partHeader},
                                             {1, QStringLiteral("点検した日付と距離")},
                                             {3, QStringLiteral("交換予定日")},
                                             {4, QStringLiteral("整備ｽｹｼﾞｭｰﾙ")}};
    for (const auto& [i, t] : texts) {
        Label2[size_t(i)] = new QLabel(t);
        heads->addWidget(Label2[size_t(i)]);
    }
    box->addLayout(heads);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    model_ = new VintraGridModel(engine_, grid_, variant_.partHeader, this);
    TDBGrid1 = new QTableView;
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setModel(model_);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->verticalHeader()->hide();
    TDBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    TDBGrid1->horizontalHeader()->setFixedHeight(kHeaderHeight);
    TDBGrid1->setColumnHidden(1, true);
    const int widths[] = {22, 0, 140, 90, 64, 90};
    int gridWidth = 2 * TDBGrid1->frameWidth() + TDBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < VintraCols; ++c) {
        TDBGrid1->setColumnWidth(c, widths[c]);
        gridWidth += widths[c];
    }
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    TDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TDBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TDBGrid1->setFixedSize(gridWidth, kHeaderHeight + VintraLines * kRowHeight + 2 * TDBGrid1->frameWidth());
    TDBGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(TDBGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { TDBGrid1_DblClick(i.row(), i.column()); });
    connect(TDBGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { TDBGrid1_FirstRowChange(v); });
    row->addWidget(TDBGrid1, 0, Qt::AlignTop);

    // The month scale over the grid's header and one meter beside every grid line, placed on the
    // lines' own heights.
    meters_ = new QWidget;
    meters_->setFixedSize(13 * 17 + 4, TDBGrid1->height());
    for (int k = 0; k < 13; ++k) {
        Label2[size_t(6 + k)] = new QLabel(meters_);
        Label2[size_t(6 + k)]->setAlignment(Qt::AlignCenter);
        Label2[size_t(6 + k)]->setGeometry(2 + k * 17, TDBGrid1->frameWidth(), 17, kHeaderHeight);
    }
    for (int k = 0; k < VintraLines; ++k) {
        LvGauge1[size_t(k)] = new LvGauge(meters_);
        LvGauge1[size_t(k)]->setGeometry(2, TDBGrid1->frameWidth() + kHeaderHeight + k * kRowHeight, 13 * 17,
                                         kRowHeight);
    }
    auto* meters = meters_;
    row->addWidget(meters, 0, Qt::AlignTop);
    row->addStretch();
    box->addLayout(row);
    // The usage hint is two lines: the field keeps it, a label beside shows it whole.
    imText1[8]->hide();
    hint_ = new QLabel;
    hint_->setWordWrap(true);
    hint_->setFrameShape(QFrame::Panel);
    hint_->setMaximumWidth(TDBGrid1->width() + meters_->width());
    box->addWidget(imText1[8]);
    box->addWidget(hint_);
    return w;
}

QWidget* VintraScreen::buildSide()
{
    auto* w = new QWidget;
    w->setMaximumWidth(300);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    auto* mileage = new QGroupBox;
    auto* m = new QGridLayout(mileage);
    const char* labels[] = {"現在の総走行距離は", "年間平均は", "月間平均は"};
    for (int i = 0; i < 3; ++i) {
        ImNumber1[size_t(i)] = new ImNumber;
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setRange(0, 9999999);
        ImNumber1[size_t(i)]->setDisplayFormat(QStringLiteral("#,##0"));
        ImNumber1[size_t(i)]->setDropDownEnabled(false);
        ImNumber1[size_t(i)]->setMaximumWidth(110);
        ImNumber1[size_t(i)]->installEventFilter(this);
        m->addWidget(new QLabel(QString::fromUtf8(labels[i])), i, 0);
        m->addWidget(ImNumber1[size_t(i)], i, 1);
        m->addWidget(new QLabel(QStringLiteral("km")), i, 2);
        connect(ImNumber1[size_t(i)], &ImNumber::Change, this, [this, i] { ImNumber1_Change(i); });
        connect(ImNumber1[size_t(i)], &ImNumber::LostFocus, this, [this, i] { ImNumber1_LostFocus(i); });
        connect(ImNumber1[size_t(i)], &ImNumber::InvalidRange, this,
                [this, i](double typed) { Number_OutOfRange(1, i, typed); });
    }
    ImNumber1[2]->setReadOnly(true);
    box->addWidget(mileage);

    auto* styles = new QHBoxLayout;
    const char* names[] = {"ソフトな運転", "ノーマルな運転", "ハードな運転"};
    for (int i = 0; i < 3; ++i) {
        Picture3[size_t(i)] = new QFrame;
        auto* v = new QVBoxLayout(Picture3[size_t(i)]);
        Picture3[size_t(i)]->setFocusPolicy(Qt::StrongFocus);
        Picture3[size_t(i)]->installEventFilter(this);
        Label6[size_t(i)] = new SkrClickLabel(QString::fromUtf8(names[i]));
        Label6[size_t(i)]->setAlignment(Qt::AlignCenter);
        Label6[size_t(i)]->setFrameShape(QFrame::Box);
        paint(Label6[size_t(i)], kVintraWhite, 0);
        v->addWidget(Label6[size_t(i)]);
        connect(Label6[size_t(i)], &SkrClickLabel::clicked, this, [this, i] { Label6_Click(i); });
        styles->addWidget(Picture3[size_t(i)]);
    }
    box->addLayout(styles);

    auto* wear = new QGridLayout;
    const int count = variant_.family == VintraFamily::ServiceFeature ? 8 : 6;
    for (int f = 0; f < count / 2; ++f) {
        SSFrame3[size_t(f)] = new QGroupBox(variant_.wearFrames[size_t(f)]);
        brakes_.caption[size_t(f)] = variant_.wearFrames[size_t(f)];
        auto* h = new QHBoxLayout(SSFrame3[size_t(f)]);
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * f + k;
            auto* n = new ImNumber;
            imNumber2[size_t(i)] = n;
            n->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
            n->setRange(0, 30);
            n->setDisplayFormat(QStringLiteral("#0.0"));
            n->setInputDecimals(1);
            n->setCaption(QStringLiteral("mm"));
            n->setDropDownEnabled(false);
            n->setMaximumWidth(68);
            n->installEventFilter(this);
            h->addWidget(n);
            connect(n, &ImNumber::Change, this, [this, i] { imNumber2_Change(i); });
            connect(n, &ImNumber::InvalidRange, this,
                    [this, i](double typed) { Number_OutOfRange(2, i, typed); });
        }
        wear->addWidget(SSFrame3[size_t(f)], f / 2, f % 2);
    }
    box->addLayout(wear);

    auto* judge = new QGroupBox(QStringLiteral("検査機器による検査項目"));
    auto* j = new QGridLayout(judge);
    j->setSpacing(1);
    const char* items[] = {" ﾌﾞﾚｰｷの効き具合", " ｽﾋﾟｰﾄﾞﾒｰﾀｰの状態", " 舵取り車輪の横すべり  ",
                           " ﾍｯﾄﾞﾗｲﾄの状態",   " 排気ｶﾞｽの状態",    " 警音器・騒音"};
    Label3[16] = new SkrClickLabel(QStringLiteral("検査項目"));
    Label3[23] = new SkrClickLabel(QStringLiteral("判定"));
    j->addWidget(Label3[16], 0, 0);
    j->addWidget(Label3[23], 0, 1);
    for (int i = 0; i < 6; ++i) {
        Label3[size_t(17 + i)] = new SkrClickLabel(QString::fromUtf8(items[i]));
        Label3[size_t(24 + i)] = new SkrClickLabel;
        Label3[size_t(24 + i)]->setAlignment(Qt::AlignCenter);
        Label3[size_t(24 + i)]->setMinimumWidth(70);
        j->addWidget(Label3[size_t(17 + i)], i + 1, 0);
        j->addWidget(Label3[size_t(24 + i)], i + 1, 1);
    }
    for (int i = 16; i < 30; ++i) {
        Label3[size_t(i)]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        connect(Label3[size_t(i)], &SkrClickLabel::clicked, this, [this, i] { Label3_Click(i); });
    }
    box->addWidget(judge);
    box->addStretch();
    return w;
}

QWidget* VintraScreen::buildDiagram()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    for (int i = 0; i < 31; ++i) {
        Label0[size_t(i)] = new QLabel;
        Label1[size_t(i)] = new SkrClickLabel;
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label0[size_t(i)]->setMinimumWidth(20);
        Label1[size_t(i)]->setMinimumWidth(20);
        auto* name = new QLabel;
        name->setObjectName(QStringLiteral("item_%1").arg(i));
        const int col = (i / 16) * 3, row = i % 16;
        g->addWidget(name, row, col);
        g->addWidget(Label0[size_t(i)], row, col + 1);
        g->addWidget(Label1[size_t(i)], row, col + 2);
        connect(Label1[size_t(i)], &SkrClickLabel::clicked, this, [this, i] { Label1_Click(i); });
    }
    return w;
}

void VintraScreen::buildPopup(QWidget* over)
{
    Picture4 = new QFrame(over);
    Picture4->setFrameShape(QFrame::Box);
    Picture4->setAutoFillBackground(true);
    auto* g = new QGridLayout(Picture4);
    SSPanel2 = new QLabel;
    SSPanel2->setFrameShape(QFrame::Panel);
    g->addWidget(SSPanel2, 0, 0, 1, 3);
    Label5[0] = new QLabel(QStringLiteral("点検した日付と距離は？"));
    Label5[1] = new QLabel(QStringLiteral("次回の交換予定日は？"));
    for (int i = 0; i < 2; ++i) {
        ImDate2[size_t(i)] = new ImDate;
        ImDate2[size_t(i)]->setObjectName(QStringLiteral("ImDate2_%1").arg(i));
        ImDate2[size_t(i)]->setDisplayFormat(QStringLiteral("gggee年mm月dd日"));
        connect(ImDate2[size_t(i)], &ImDate::Change, this, [this, i] { ImDate2_Change(i); });
        ImNumber3[size_t(i)] = new ImNumber;
        ImNumber3[size_t(i)]->setObjectName(QStringLiteral("ImNumber3_%1").arg(i));
        ImNumber3[size_t(i)]->setDropDownEnabled(false);
        ImNumber3[size_t(i)]->installEventFilter(this);
        connect(ImNumber3[size_t(i)], &ImNumber::InvalidRange, this,
                [this, i](double typed) { Number_OutOfRange(3, i, typed); });
        SSCommand2[size_t(i)] = new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("ｷｬﾝｾﾙ"));
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        SSCommand2[size_t(i)]->installEventFilter(this);
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    ImNumber3[0]->setDisplayFormat(QStringLiteral("#,##0"));
    ImNumber3[1]->setDisplayFormat(QStringLiteral("#0.0"));
    ImNumber3[1]->setInputDecimals(1);
    ImNumber3[1]->setRange(0, 30);
    g->addWidget(Label5[0], 1, 0, 1, 3);
    g->addWidget(ImDate2[0], 2, 0);
    g->addWidget(ImNumber3[0], 2, 1);
    g->addWidget(ImNumber3[1], 2, 2);
    g->addWidget(Label5[1], 3, 0, 1, 3);
    g->addWidget(ImDate2[1], 4, 0);
    g->addWidget(SSCommand2[0], 4, 1);
    g->addWidget(SSCommand2[1], 4, 2);
    Picture4->move(40, 60);
    Picture4->resize(440, 170);
    Picture4->hide();
}

// ---- life of the screen ---------------------------------------------------------------------------

void VintraScreen::Form_Load()
{
    Form_LockDropDowns(this, DropDownSwitches{});
    placeInArea(10);
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { activate(); });
}

void VintraScreen::Form_Unload(int& cancel)
{
    (void)cancel;
    closed_ = true;
}

void VintraScreen::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

void VintraScreen::activate()
{
    if (closed_)
        return;
    placeInArea(10);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // The vehicle search of the first activation activates the window again when it closes.
    if (!firstActivate_ || activating_)
        return;
    const QScopedValueRollback<bool> activating(activating_, true);
    cancelPending_ = false;
    int last = 0;
    if (!engine_.IntervalMaster_Count(grid_, last, printShown_)) {
        closeScreen();
        return;
    }
    lastIndex_ = last;
    SSCommand1[2]->setVisible(printShown_);
    grid_.resize(engine_.PartRowCount);
    if (variant_.followUp)
        followActivate();
    else
        scheduleActivate();
}

void VintraScreen::scheduleActivate()
{
    carId_ = runState().CurCarId;
    ops_->carId() = carId_;
    if (!ops_->scheduleRead() || !engine_.IntervalMaster_Load()) {
        closeScreen();
        return;
    }
    grid_.resize(engine_.PartRowCount);
    showHead();
    initRows(true);
    const int32_t bits = ops_->index().進捗状況1;
    judgeBits_.reset();
    stage_ = (uint32_t(bits) & (print::prog1::PrePassed | print::prog1::PreFailed)) == 0 ? 1 : 0;
    const QString display = serviceHooks().curCarIdDisp ? serviceHooks().curCarIdDisp() : carId_;
    // Old-style plates show the class number first, as the board's display text has it.
    fillPlate(ops_->vehicle().旧ナンバープレート && !display.isEmpty() ? display : carId_,
              RegNo_Convert(carId_, 1));
    showHeader();
    showDiagram();
    if (closed_)
        return;
    showJudges(true);
    showBrakes();
    updateDiagramTab();
    SSTab1->setCurrentIndex(0);
    firstActivate_ = false;
    startStyle(bits);
    if (engine_.TotalKm != 0 && engine_.AnnualKm == 0) {
        ImNumber1_Change(0);
        ImNumber1[1]->setFocus();
    } else if (engine_.TotalKm == 0) {
        ImNumber1[0]->setFocus();
    }
}

void VintraScreen::followActivate()
{
    vehicleLoaded_ = false;
    reloadNeeded_ = true;
    if (!engine_.IntervalMaster_Load()) {
        closeScreen();
        return;
    }
    grid_.resize(engine_.PartRowCount);
    RunState& rs = runState();
    QString display, stored;
    if (rs.SearchOpen != 0) {
        // The board's vehicle search has chosen the vehicle.
        rs.SearchOpen = 0;
        stored = RegNo_Convert(rs.CurCarId, 1);
        display = serviceHooks().curCarIdDisp ? serviceHooks().curCarIdDisp() : QString();
        if (display.isEmpty())
            display = rs.CurCarId;
    } else {
        VehicleSearchDialog dialog(this, SearchFromAfterMaintenance);
        dialog.setSindanLimit(settings::prtIni().SindanLimit());
        dialog.setScheduleSwitch(true);
        dialog.setScheduleVariant(settings::prtIni().SindanLimit());
        dialog.exec();
        if (dialog.resultCode() == 0) {
            stored = dialog.searchCarId();
            display = dialog.carIdDisp();
        }
    }
    if (!display.isEmpty()) {
        fillPlate(display, stored);
        ImNumber1[0]->setFocus();
    }
    updateDiagramTab();
    SSTab1->setCurrentIndex(0);
    firstActivate_ = false;
    if (display.isEmpty()) {
        // No vehicle chosen: the plate is typed, starting with the office's list.
        imText1[0]->setFocus();
        if (imText1[0]->hasFocus())
            imText1_GotFocus(0);
    }
}

// The load sequence of a follow-up screen: the vehicle of the plate fields.
void VintraScreen::loadVehicle()
{
    reloadNeeded_ = false;
    vehicleLoaded_ = false;
    clearVehicle();
    ops_->reset();
    ops_->carId() = carId_;
    if (!ops_->followRead())
        return;
    const int32_t flags = ops_->inShop() ? ops_->index().進捗状況1 : ops_->customer().進捗状況1;
    stage_ = (uint32_t(flags) & (print::prog1::PrePassed | print::prog1::PreFailed)) == 0 ? 1 : 0;
    if (!Vintra_FollowUpAllowed(variant_.family, uint32_t(flags)))
        return;
    showHead();
    // The rows are laid out before the brake and picture rules set their targets.
    ops_->index().進捗状況1 = flags;
    initRows(true);
    showHeader();
    showDiagram();
    if (closed_)
        return;
    showJudges(false);
    showBrakes();
    startStyle(flags);
    Vintra_TellPreviousMileage();
    ImNumber1[0]->setFocus();
    vehicleLoaded_ = true;
}

void VintraScreen::clearVehicle()
{
    for (int i : {4, 5, 6, 7})
        imText1[size_t(i)]->clear();
    wear_ = VintraWear{};
    for (ImNumber* n : imNumber2)
        if (n) {
            QSignalBlocker b(n);
            n->setValue(0);
        }
    for (ImNumber* n : ImNumber1) {
        QSignalBlocker b(n);
        n->setRange(0, 9999999);
        n->setValue(0);
    }
    mileage_ = VintraMileage{};
    engine_.TotalKm = engine_.AnnualKm = engine_.MonthlyKm = 0;
    imDate1->setValue(QVariant());
    for (int k = 0; k < 13; ++k)
        Label2[size_t(6 + k)]->clear();
    grid_.resize(engine_.PartRowCount);
    model_->reload(false);
    refreshMeters();
    // The emptied mileage gives no car-picture tab until a vehicle is loaded.
    updateDiagramTab();
}

void VintraScreen::showHead()
{
    const VintraEngine::Head h = engine_.Schedule_Head(grid_, ops_->vehicle().記録簿, Label2[4]->text());
    Label2[4]->setText(h.caption);
    for (int k = 0; k < 13; ++k)
        Label2[size_t(6 + k)]->setText(QString::number(h.months[size_t(k)]));
    refreshMeters();
}

void VintraScreen::initRows(bool keepStored)
{
    const int32_t bits = ops_->index().進捗状況1;
    const bool saved = (uint32_t(bits) & (print::prog1::DiagPrinted | print::prog1::DiagEntered)) != 0;
    for (int r = 0; r < grid_.data.size(); ++r) {
        for (QVariant& c : grid_.data[r])
            c = QString();
        const QString& name = engine_.PartNames[size_t(r)];
        grid_.data[r][2] = name;
        bool target = true;
        if (variant_.family == VintraFamily::AllVehicles)
            target = !name.isEmpty() && (!keepStored || !saved || ops_->state(r) != 255);
        grid_.data[r][0] = target ? 1 : 0;
        grid_.savedCheckDate[r] = QDate();
        grid_.savedCheckKm[r] = 0;
    }
}

void VintraScreen::showHeader()
{
    const VintraHeader h = ops_->header(variant_.followUp ? ops_->inShop() : true);
    mileage_ = VintraMileage{};
    imText1[4]->setText(h.requester);
    imText1[5]->setText(h.chassis);
    imText1[6]->setText(h.phone);
    if (h.orderShown) {
        SSFrame1_1->setEnabled(true);
        Label4_0->setText(h.orderCaption);
        imText1[7]->setText(h.orderNo);
    }
    imDate1->setDisplayFormat(h.firstRegistrationFormat);
    imDate1->setValue(h.firstRegistration.isValid() ? QVariant(h.firstRegistration) : QVariant());
    // Setting the fields runs their change rules: the total derives the averages, a stored annual
    // average then replaces the derived one.
    {
        QSignalBlocker b(ImNumber1[0]);
        ImNumber1[0]->setValue(h.totalKm);
    }
    ImNumber1_Change(0);
    if (h.annualKm) {
        QSignalBlocker b(ImNumber1[1]);
        ImNumber1[1]->setValue(*h.annualKm);
    }
    if (h.annualKm)
        ImNumber1_Change(1);
    imText1[9]->setText(h.staff);
}

void VintraScreen::showDiagram()
{
    if (variant_.family != VintraFamily::ServiceFeature)
        return;
    std::array<print::SkrExtraItem, 3> extras;
    const KensaRec& k = ops_->kensa();
    const bool results = (uint32_t(ops_->index().進捗状況1) & print::prog1::MaintResults) != 0;
    try {
        print::Skr_LoadMarkTable(ops_->vehicle(), k, results ? k.整備結果 : k.入検目視, items_, extras);
    } catch (const DbError& e) {
        // The car picture cannot be shown without its item table: the screen closes after the message.
        e.raise();
        DbError_Report(windowTitle());
        closeScreen();
        return;
    }
    QStringList marks;
    for (const print::SkrMarkItem& it : items_)
        marks << it.mark;
    label0_ = {};
    ops_->partLabels(grid_, marks, label0_, label1_);
    for (int i = 0; i < 31; ++i) {
        Label0[size_t(i)]->setText(label0_[size_t(i)]);
        Label1[size_t(i)]->setText(label1_[size_t(i)]);
        if (auto* name = findChild<QLabel*>(QStringLiteral("item_%1").arg(i)))
            name->setText(i < items_.size() ? items_[i].name : QString());
    }
}

void VintraScreen::showJudges(bool scheduleScreen)
{
    judges_ = ops_->judges(scheduleScreen, bodyShapeNo(), stage_, wear_);
    for (int i = 0; i < 8; ++i)
        if (imNumber2[size_t(i)]) {
            QSignalBlocker b(imNumber2[size_t(i)]);
            imNumber2[size_t(i)]->setValue(wear_.value[size_t(i)]);
        }
    for (int c = 0; c < 6; ++c) {
        Label3[size_t(24 + c)]->setText(judges_[size_t(c)].caption);
        paint(Label3[size_t(24 + c)], judges_[size_t(c)].back, judges_[size_t(c)].fore);
        paint(Label3[size_t(17 + c)], judges_[size_t(c)].back, judges_[size_t(c)].fore);
    }
}

void VintraScreen::showBrakes()
{
    engine_.PadMark =
        print::Get_ItemMark(QStringLiteral("パッド"), ops_->index(), ops_->vehicle(), ops_->kensa());
    engine_.LiningMark =
        print::Get_ItemMark(QStringLiteral("ライニング"), ops_->index(), ops_->vehicle(), ops_->kensa());
    ops_->brakeSetup(grid_, brakes_);
    for (int f = 0; f < 4; ++f)
        if (SSFrame3[size_t(f)]) {
            SSFrame3[size_t(f)]->setTitle(brakes_.caption[size_t(f)]);
            SSFrame3[size_t(f)]->setEnabled(brakes_.frameEnabled[size_t(f)]);
        }
    for (int i = 0; i < 8; ++i)
        if (imNumber2[size_t(i)]) {
            imNumber2[size_t(i)]->setEnabled(brakes_.entryEnabled[size_t(i)]);
            paint(imNumber2[size_t(i)], brakes_.entryEnabled[size_t(i)] ? kVintraWhite : kVintraGrey, 0);
        }
    imText1[8]->setText(Vintra_UsageHint());
    hint_->setText(Vintra_UsageHint());
}

void VintraScreen::fillPlate(const QString& display, const QString& stored)
{
    bool classFirst = false;
    const std::array<QString, 4> boxes = Plate_Boxes(display, stored, classFirst);
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setText(boxes[size_t(i)]);
}

int VintraScreen::bodyShapeNo() const
{
    return BodyKind_Lookup(ops_->model().形状コード).value_or(0);
}

// ---- rows ---------------------------------------------------------------------------------------------

void VintraScreen::Data_Set1(int row)
{
    if (row == -1 || row < grid_.firstRow || row > grid_.lastRow || row >= grid_.data.size())
        return;
    if (engine_.AnnualKm == 0 || grid_.data[row][0].toInt() == 0 || engine_.PartNames[size_t(row)].isEmpty())
        return;
    if (variant_.followUp && !vehicleLoaded_)
        return;
    ops_->recalc(grid_, row, wear_);
    refreshRow(row);
}

void VintraScreen::refreshRow(int row)
{
    model_->rowChanged(row);
    const int line = row - grid_.topRow;
    if (line >= 0 && line < VintraLines) {
        const VintraMeter& m = grid_.meters[row];
        LvGauge1[size_t(line)]->setMax(m.max);
        LvGauge1[size_t(line)]->setValue(m.value);
        LvGauge1[size_t(line)]->setBarColor(m.color);
    }
}

void VintraScreen::refreshMeters()
{
    for (int k = 0; k < VintraLines; ++k) {
        const int row = grid_.topRow + k;
        const bool has = row < grid_.meters.size();
        LvGauge1[size_t(k)]->setMax(has ? grid_.meters[row].max : grid_.years * 12);
        LvGauge1[size_t(k)]->setValue(has ? grid_.meters[row].value : 0);
        LvGauge1[size_t(k)]->setBarColor(has ? grid_.meters[row].color : kVintraWhite);
    }
}

void VintraScreen::refreshGrid()
{
    model_->reload(!firstActivate_);
    refreshMeters();
}

void VintraScreen::TDBGrid1_FirstRowChange(int firstRow)
{
    // Only the screens of all vehicles follow the grid's scrolling with their bars.
    if (variant_.family != VintraFamily::AllVehicles || firstActivate_)
        return;
    grid_.firstRow = firstRow;
    grid_.lastRow = firstRow + VintraLines - 1;
    grid_.topRow = firstRow;
    showHead();
    for (int r = grid_.firstRow; r <= grid_.lastRow; ++r)
        Data_Set1(r);
    refreshMeters();
}

void VintraScreen::TDBGrid1_DblClick(int row, int column)
{
    if (firstActivate_ || closed_)
        return;
    const int r = engine_.Grid_RowIndex(QString::number(row), 0);
    if (r < 0)
        return;
    const VintraEngine::ClickFocus f =
        ops_->click(grid_, r, column, popup_, wear_, label1_, [this](int x) { Data_Set1(x); });
    if (column == 0)
        refreshRow(r);
    if (variant_.family == VintraFamily::ServiceFeature)
        for (int i = 0; i < 31; ++i)
            Label1[size_t(i)]->setText(label1_[size_t(i)]);
    if (f == VintraEngine::ClickFocus::AnnualKm) {
        ImNumber1[1]->setFocus();
    } else if (f == VintraEngine::ClickFocus::Popup) {
        SSPanel2->setText(popup_.partName);
        Label5[0]->setText(popup_.question);
        popup_.loading = true;
        ImDate2[0]->setValue(popup_.checkDate.isValid() ? QVariant(popup_.checkDate) : QVariant());
        ImNumber3[0]->setRange(0, std::max(popup_.checkKmMax, popup_.checkKm));
        ImNumber3[0]->setValue(popup_.checkKm);
        ImNumber3[1]->setValue(popup_.measured);
        ImNumber3[1]->setEnabled(popup_.measuredEnabled);
        paint(ImNumber3[1], popup_.measuredEnabled ? kVintraWhite : kVintraGrey, 0);
        ImDate2[1]->setValue(popup_.nextDate.isValid() ? QVariant(popup_.nextDate) : QVariant());
        popup_.loading = false;
        Picture4->show();
        Picture4->raise();
        QWidget* focusTo = popup_.focus == VintraPopup::CheckDate ? static_cast<QWidget*>(ImDate2[0])
                           : popup_.focus == VintraPopup::CheckKm ? static_cast<QWidget*>(ImNumber3[0])
                                                                  : static_cast<QWidget*>(ImDate2[1]);
        focusTo->setFocus();
    }
}

void VintraScreen::ImDate2_Change(int index)
{
    if (index == 1 && !popup_.loading)
        popup_.nextDateEdited = true;
}

void VintraScreen::SSCommand2_Click(int index)
{
    const QVariant d0 = ImDate2[0]->Value(), d1 = ImDate2[1]->Value();
    popup_.checkDate = d0.isNull() ? QDate() : d0.toDate();
    popup_.nextDate = d1.isNull() ? QDate() : d1.toDate();
    popup_.checkKm = ImNumber3[0]->Value().toDouble();
    popup_.measured = ImNumber3[1]->Value().toDouble();
    ops_->commit(grid_, popup_, index, wear_, [this](int r) { Data_Set1(r); });
    Picture4->hide();
    TDBGrid1->setFocus();
}

// ---- inputs -------------------------------------------------------------------------------------------

void VintraScreen::readWear()
{
    for (int i = 0; i < 8; ++i)
        wear_.value[size_t(i)] = imNumber2[size_t(i)] ? imNumber2[size_t(i)]->Value().toDouble() : 0.0;
}

void VintraScreen::showMileage()
{
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker b(ImNumber1[size_t(i)]);
        ImNumber1[size_t(i)]->setValue(mileage_.field[size_t(i)]);
    }
}

void VintraScreen::updateDiagramTab()
{
    if (variant_.family != VintraFamily::ServiceFeature)
        return;
    bool all = true;
    for (ImNumber* n : ImNumber1)
        all = all && n->Value().toDouble() != 0;
    SSTab1->setTabEnabled(1, all);
}

void VintraScreen::ImNumber1_Change(int index)
{
    cancelPending_ = false;
    for (int i = 0; i < 3; ++i)
        mileage_.field[size_t(i)] = ImNumber1[size_t(i)]->Value().toDouble();
    QDate reg = ops_->vehicle().初度登録.date();
    if (!Vintra_Date(ops_->vehicle().初度登録).isValid())
        reg = QDate();
    engine_.Mileage_Change(index, mileage_, reg);
    showMileage();
    updateDiagramTab();
}

void VintraScreen::ImNumber1_GotFocus(int index)
{
    cancelPending_ = false;
    if (variant_.followUp && reloadNeeded_ && !firstActivate_) {
        loadVehicle();
        return;
    }
    if (index == 2) {
        SSTab1->setFocus();
        return;
    }
    mileageWarned_ = false;
    if (index == 1) {
        // The annual average cannot exceed the total; a derived value above it (a young car) stays.
        const double total = ImNumber1[0]->Value().toDouble();
        const double current = ImNumber1[1]->Value().toDouble();
        ImNumber1[1]->setRange(0, std::max(total, current));
    }
}

void VintraScreen::ImNumber1_LostFocus(int index)
{
    if (cancelPending_ || firstActivate_ || closed_)
        return;
    if (variant_.followUp && !vehicleLoaded_)
        return;
    for (int i = 0; i < 3; ++i)
        mileage_.field[size_t(i)] = ImNumber1[size_t(i)]->Value().toDouble();
    if (engine_.Mileage_Leave(index, mileage_, mileageWarned_)) {
        TDBGrid1->scrollToTop();
        Picture3_Click(engine_.DriveCond);
    }
}

void VintraScreen::Number_OutOfRange(int group, int index, double typed)
{
    if (cancelPending_)
        return;
    ImNumber* n = group == 1   ? ImNumber1[size_t(index)]
                  : group == 2 ? imNumber2[size_t(index)]
                               : ImNumber3[size_t(index)];
    VintraEngine::RangeFocus f{};
    const double v = engine_.Input_RangeError(group == 1, typed, n->MinValue(), n->MaxValue(),
                                              ImNumber1[0]->Value().toDouble(), f);
    n->setValue(v);
    if (f == VintraEngine::RangeFocus::TotalKm)
        ImNumber1[0]->setFocus();
    else if (f == VintraEngine::RangeFocus::Field)
        n->setFocus();
}

void VintraScreen::imNumber2_Change(int index)
{
    if (cancelPending_)
        return;
    readWear();
    Data_Set1(engine_.Wear_Row(index));
}

void VintraScreen::imNumber2_GotFocus(int index)
{
    cancelPending_ = false;
    int first = 0, line = 0;
    const int row = engine_.Wear_Focus(index, first, line);
    if (row < 0)
        return;
    TDBGrid1->scrollTo(model_->index(first, 2), QAbstractItemView::PositionAtTop);
    TDBGrid1->setCurrentIndex(model_->index(row, 2));
}

void VintraScreen::Picture3_Click(int index)
{
    readWear();
    engine_.DriveCond_Select(index, styleBack_, grid_.firstRow, grid_.lastRow,
                             [this](int r) { Data_Set1(r); });
    for (int i = 0; i < 3; ++i)
        paint(Label6[size_t(i)], styleBack_[size_t(i)], 0);
}

// The driving style a loaded vehicle starts with: the stored one once its service data was saved, else
// normal; the grid shown, the style marked and the drawn rows computed.
void VintraScreen::startStyle(int32_t progress)
{
    const bool stored = (uint32_t(progress) & (print::prog1::DiagPrinted | print::prog1::DiagEntered)) != 0;
    engine_.DriveCond = stored ? ops_->drivingStyle() : 1;
    model_->reload(true);
    WaitSeconds(0.5f);
    Picture3_Click(engine_.DriveCond);
}

void VintraScreen::Label6_Click(int index)
{
    if (engine_.AnnualKm != 0)
        Picture3_Click(index);
    else
        Picture3[size_t(index)]->setFocus();
}

void VintraScreen::Label3_Click(int index)
{
    if (variant_.followUp || firstActivate_)
        return;
    int cell = index;
    const std::optional<uint32_t> bits =
        engine_.Judge_Toggle(cell, judges_, ops_->kensa(), ops_->model().・エンジン, stage_);
    if (!bits)
        return;
    judgeBits_ = *bits;
    const int c = cell - 24;
    Label3[size_t(cell)]->setText(judges_[size_t(c)].caption);
    paint(Label3[size_t(cell)], judges_[size_t(c)].back, judges_[size_t(c)].fore);
    paint(Label3[size_t(cell - 7)], judges_[size_t(c)].back, judges_[size_t(c)].fore);
}

void VintraScreen::Label1_Click(int index)
{
    if (variant_.family != VintraFamily::ServiceFeature || firstActivate_)
        return;
    if (vb::StrConv(Label0[size_t(index)]->text(), vb::vbNarrow) == QStringLiteral("/"))
        return;
    const int row = VintraEngine::Vintra_LabelRows()[size_t(index)];
    if (row < 0 || row >= grid_.data.size())
        return;
    TDBGrid1->setCurrentIndex(model_->index(row, 2));
    TDBGrid1_DblClick(row, 2);
    const uint8_t s = ops_->state(row);
    if (s <= 3)
        Label1[size_t(index)]->setText(VintraEngine::Vintra_StateLetters()[s]);
}

void VintraScreen::imText1_Change(int index)
{
    if (!variant_.followUp || index > 3)
        return;
    for (int i = 0; i < 4; ++i)
        plate_.text[size_t(i)] = imText1[size_t(i)]->text();
    bool changed = false;
    engine_.RegNo_Change(index, plate_, carId_, changed);
    if (changed)
        reloadNeeded_ = true;
    applyPlate();
}

void VintraScreen::applyPlate()
{
    for (int i = 0; i < 4; ++i) {
        ImText* t = imText1[size_t(i)];
        if (t->text() != plate_.text[size_t(i)]) {
            QSignalBlocker b(t);
            t->setText(plate_.text[size_t(i)]);
        }
        t->setReadOnly(plate_.readOnly[size_t(i)]);
        paint(t, plate_.back[size_t(i)], 0);
    }
}

bool VintraScreen::opensOnFocus(int index) const
{
    if (index == 9)
        return (variant_.family == VintraFamily::AllVehicles && variant_.followUp) ||
               vb::Trim(imText1[9]->text()).isEmpty();
    return index == 0 && variant_.followUp && imText1[0]->text().isEmpty();
}

void VintraScreen::imText1_GotFocus(int index)
{
    cancelPending_ = false;
    // The focus a pick list gives back to its field opens no second list.
    if (closed_ || picking_)
        return;
    if (index == 0 || index == 9) {
        // The list opens once the focus has settled, so a mouse press that gave the field its focus and
        // opens the list itself opens it only once.
        if (opensOnFocus(index)) {
            pendingPick_ = index;
            QTimer::singleShot(0, this, [this, index] {
                if (pendingPick_ != index)
                    return;
                pendingPick_ = -1;
                if (!closed_ && !firstActivate_ && imText1[size_t(index)]->hasFocus() && opensOnFocus(index))
                    pick(index);
            });
        }
        if (index == 9 || variant_.followUp)
            return;
    }
    if (firstActivate_)
        return;
    if (variant_.followUp && index <= 3) {
        if ((index == 1 || index == 2) && imText1[size_t(index)]->isReadOnly())
            imText1[size_t(index + 1)]->setFocus();
        return;
    }
    SSTab1->setFocus();
}

void VintraScreen::pick(int index)
{
    pendingPick_ = -1;
    ImText* t = imText1[size_t(index)];
    const QString tag = t->Tag();
    const QVariant code = tag.isEmpty() ? QVariant(0) : QVariant(int(vb::Val(tag.left(5))));
    const QPoint at = t->mapToGlobal(QPoint(0, 0));
    const int left = at.x() * 15 + (index == 0 ? 1200 : 1300);
    const int top = at.y() * 15 + (index == 0 ? 1400 : -600);
    {
        const QScopedValueRollback<bool> picking(picking_, true);
        if (index == 0)
            CodeField_Select(left, top, QStringLiteral("支局名"), QStringLiteral("支局名"), code, t);
        else
            CodeField_Select(left, top, QStringLiteral("担当者"), QStringLiteral("受付者"), code, t);
        t->setFocus();
    }
    // After the office, however its list was opened, the entry goes on with the class number.
    if (index == 0)
        imText1[1]->setFocus();
}

bool VintraScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SSCommand1[1] && type == QEvent::Enter)
        cancelPending_ = true;
    if (watched == SSTab1 && type == QEvent::Enter)
        cancelPending_ = false;
    // Leaving the popup's cancel button goes back to its first field while the popup is up.
    if (type == QEvent::FocusOut && watched == SSCommand2[1] && Picture4->isVisible()) {
        QWidget* first = ImDate2[0]->isVisible() ? static_cast<QWidget*>(ImDate2[0]) : ImNumber3[0];
        QTimer::singleShot(0, first, [first] { first->setFocus(); });
    }
    if (type == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i)
            if (watched == ImNumber1[size_t(i)])
                ImNumber1_GotFocus(i);
        for (int i = 0; i < 8; ++i)
            if (watched == imNumber2[size_t(i)])
                imNumber2_GotFocus(i);
        for (int i = 0; i < 10; ++i)
            if (watched == imText1[size_t(i)])
                imText1_GotFocus(i);
        for (ImNumber* n : ImNumber3)
            if (watched == n)
                cancelPending_ = false;
        if (watched == imDate1)
            SSTab1->setFocus();
    }
    if (type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Down &&
            (watched == imText1[9] || (variant_.followUp && watched == imText1[0]))) {
            pick(watched == imText1[0] ? 0 : 9);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched == ImNumber1[1]) {
            SSTab1->setFocus();
            return true;
        }
    }
    if (type == QEvent::MouseButtonPress) {
        if (watched == imText1[9] || (variant_.followUp && watched == imText1[0])) {
            pick(watched == imText1[0] ? 0 : 9);
            return true;
        }
        for (int i = 0; i < 3; ++i)
            if (watched == Picture3[size_t(i)])
                Picture3_Click(i);
    }
    return Screen::eventFilter(watched, event);
}

// ---- buttons ----------------------------------------------------------------------------------------

bool VintraScreen::save(bool printMode)
{
    readWear();
    VintraSave s;
    s.printMode = printMode;
    s.followUp = variant_.followUp;
    s.judgeBits = judgeBits_.value_or(0);
    s.stage = stage_;
    s.driveCond = engine_.DriveCond;
    s.annualKm = engine_.AnnualKm;
    s.totalKm = engine_.TotalKm;
    s.years = grid_.years;
    s.usageMode = engine_.settings().usageMode;
    for (int r = 0; r < grid_.data.size(); ++r)
        s.targets << (grid_.data[r][0].toInt() == 1);
    s.wear = wear_;
    s.padMark = engine_.PadMark;
    s.liningMark = engine_.LiningMark;
    s.staff = imText1[9]->text();
    s.today = engine_.today();
    const VintraSaveOutcome out = VintraFlow_Save(s, variant_.family, variant_.writeTitle, *ops_);
    if (out.close)
        closeScreen();
    return out.stored;
}

void VintraScreen::SSCommand1_Click(int index)
{
    if (closed_ || firstActivate_) {
        if (index == 1)
            closeScreen();
        return;
    }
    if (index == 1) {
        closeScreen();
        return;
    }
    if (variant_.followUp && !Vintra_VehicleReady(vehicleLoaded_, reloadNeeded_))
        return;
    if (index == 0) {
        if (save(false))
            closeScreen();
        return;
    }
    if (index != 2 || !printShown_)
        return;
    if (variant_.family == VintraFamily::AllVehicles) {
        // Every row is computed before the save: the rows below the first screenful, then the first.
        TDBGrid1->verticalScrollBar()->setValue(10);
        TDBGrid1_FirstRowChange(std::min<int>(10, std::max<int>(0, int(grid_.data.size()) - VintraLines)));
        TDBGrid1->verticalScrollBar()->setValue(0);
        TDBGrid1_FirstRowChange(0);
        WaitSeconds(0.5f);
    }
    if (!save(true))
        return;
    printSheets();
}

VintraSheet VintraScreen::sheetBase(VintraSheet::Body body) const
{
    VintraSheet s;
    s.body = body;
    s.carIdDisp = carId_;
    s.totalKm = engine_.TotalKm;
    s.annualKm = engine_.AnnualKm;
    s.customer = ops_->customer();
    s.vehicle = ops_->vehicle();
    s.model = ops_->model();
    s.judges = Vintra_JudgeTexts(judges_);
    s.inCharge = imText1[9]->text();
    s.step = grid_.years;
    return s;
}

void VintraScreen::printSheets()
{
    const bool feature = variant_.family == VintraFamily::ServiceFeature;
    QVector<VintraSheetAsk> asks;
    if (feature) {
        VintraSheet d = sheetBase(VintraSheet::Diagnosis1);
        d.layout = QStringLiteral("愛車診断(診断)");
        d.offsetX = 17;
        d.offsetY = 16;
        for (const print::SkrMarkItem& it : items_) {
            d.itemNames << it.name;
            d.firstMarks << it.mark;
            d.secondMarks << it.spare;
        }
        for (int i = 0; i < 8; ++i) {
            d.wear[size_t(i)] = wear_.value[size_t(i)];
            d.wearText[size_t(i)] = imNumber2[size_t(i)]->text();
        }
        asks << VintraSheetAsk{QStringLiteral("愛車診断書(F-7101)を印字します。"),
                               QStringLiteral("愛車診断書印字確認"), d};
        VintraSheet s = sheetBase(VintraSheet::Schedule1);
        s.layout = QStringLiteral("愛車診断(整備)");
        s.offsetX = 19;
        s.offsetY = 18;
        s.parts = ops_->sheetParts(grid_, lastIndex_);
        asks << VintraSheetAsk{QStringLiteral("整備スケジュール(F-7102)を印字します。"),
                               QStringLiteral("整備スケジュール印字確認"), s};
    } else {
        VintraSheet s = sheetBase(VintraSheet::Schedule2);
        const auto& prt = settings::prtIni();
        s.layout = prt.HyojunYoshiki() != 0 ? QStringLiteral("愛車診断(整備)") : prt.DiagnosisLayout();
        s.offsetX = 17;
        s.offsetY = 16;
        s.parts = ops_->sheetParts(grid_, lastIndex_);
        asks << VintraSheetAsk{QStringLiteral("愛車診断書を印字します。"),
                               QStringLiteral("愛車診断書印字確認"), s};
    }
    if (VintraFlow_Print(asks, !variant_.followUp || ops_->inShop(), carId_).close)
        closeScreen();
}

} // namespace lm::service
