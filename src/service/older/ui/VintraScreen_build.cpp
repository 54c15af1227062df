// The builders of the older-family screens: the header band, the schedule grid with its month scale and
// meters, the side with the mileage, driving styles, wear entries and judgements, the car picture and the
// check popup. The controls keep the original names.

#include "service/older/ui/VintraGridModel.h"
#include "service/older/ui/VintraScreen.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvGauge.h"
#include "controls/button_focus.h"
#include "controls/date_forms.h"
#include "service/screens/ui/skr_widgets.h"
#include "settings/wear_limits.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lm::service
{

namespace
{

// Creates the screen's controls and lays them out, then wires their signals to handlers that take
// a control index. build() calls the part builders in a fixed order, because later ones use what
// earlier ones made: the schedule takes in a text field created by the header, and the popup is
// placed over the finished schedule. The controls land in the arrays of the class, which the
// handlers and the show functions address by the same indexes. Focus, key and mouse events go
// through event filters to eventFilter instead of signals.
constexpr int kRowHeight = 22;
// Shared by the grid's header, the month labels and the top of the first meter. The meters stay
// beside their rows because these places read the same two heights.
constexpr int kHeaderHeight = 24;

} // namespace

// buildHeader must run before buildSchedule, which puts imText1[8] into its own layout. buildPopup
// must follow buildSchedule, whose widget becomes its parent.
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
    // The second tab exists for this family alone, so code that touches tab 1 must test the family
    // first, as updateDiagramTab does.
    if (s_.variant.family == VintraFamily::ServiceFeature)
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
    // The filter sees the pointer enter ｷｬﾝｾﾙ and sets cancelPending_ before the click takes the
    // focus from a field. The filter on the tab widget clears it when the pointer goes back there.
    SSCommand1[1]->installEventFilter(this);
    SSTab1->installEventFilter(this);
    // From left to right the buttons stand as 印字, OK, ｷｬﾝｾﾙ. Their indexes stay 2, 0 and 1, and
    // the click handler goes by these.
    for (int i : {2, 0, 1})
        bottom->addWidget(SSCommand1[size_t(i)]);
    box->addLayout(bottom);
    // The popup's buttons exist only after buildPopup, so this loop has to come after that call.
    for (QPushButton* b : SSCommand2)
        focus->watch(b);
}

// Creates all ten text fields but places nine. Field 8 has no parent until buildSchedule adds it
// to a layout there.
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
    // The four plate fields can be typed in on the follow-up screens only; applyPlate later sets
    // them one by one from the snapshot.
    const bool typed = s_.variant.followUp;
    for (int i = 0; i < 4; ++i)
        imText1[size_t(i)]->setReadOnly(!typed);
    // Field 9, the staff field, is left out on purpose: it stays open to entry, and readWear
    // copies its text into the snapshot.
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
    // Disabling the frame also disables the order number field inside it, so that field takes
    // neither focus nor clicks.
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
    // The number in each pair is the index in Label2. Indexes 6 to 18 are the month labels made
    // below; these builders leave 2 and 5 null.
    const std::pair<int, QString> texts[] = {{0, s_.variant.partHeader},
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
    model_ = new VintraGridModel(s_.engine, s_.grid, s_.variant.partHeader, this);
    TDBGrid1 = new QTableView;
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->verticalHeader()->hide();
    // The model has to be set before the columns are hidden or sized, since the view ignores both
    // for columns it does not have yet.
    TDBGrid1->setModel(model_);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed rows cannot be dragged to another height, which would shift them away from the meters.
    TDBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    TDBGrid1->horizontalHeader()->setFixedHeight(kHeaderHeight);
    TDBGrid1->setColumnHidden(1, true);
    // One width per model column, so the table needs at least VintraCols entries. Column 1 is
    // hidden and counts 0. The widths add up to 406, to which the frame and the scroll bar are
    // added.
    const int widths[] = {22, 0, 140, 90, 64, 90};
    int gridWidth = 2 * TDBGrid1->frameWidth() + TDBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < VintraCols; ++c) {
        TDBGrid1->setColumnWidth(c, widths[c]);
        gridWidth += widths[c];
    }
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    TDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TDBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for exactly VintraLines rows: with 14 lines that is 24 + 14 * 22 = 332 pixels plus the
    // frame on both sides.
    TDBGrid1->setFixedSize(gridWidth, kHeaderHeight + VintraLines * kRowHeight + 2 * TDBGrid1->frameWidth());
    // Scrolling by item makes the scroll bar's value a row number, which TDBGrid1_FirstRowChange
    // receives as the first visible row. It also keeps a whole row at the top, level with the
    // first meter.
    TDBGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The column passed on is the model's, so the hidden column 1 still counts.
    connect(TDBGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { TDBGrid1_DblClick(i.row(), i.column()); });
    connect(TDBGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { TDBGrid1_FirstRowChange(v); });
    row->addWidget(TDBGrid1, 0, Qt::AlignTop);

    // The month scale over the grid's header and one meter beside every grid line, placed on the
    // lines' own heights.
    meters_ = new QWidget;
    // Thirteen months of 17 pixels make 221, and 2 pixels on either side give 225. The height is
    // read from the grid, so the grid's fixed size must be set before this.
    meters_->setFixedSize(13 * 17 + 4, TDBGrid1->height());
    for (int k = 0; k < 13; ++k) {
        // These labels sit in no layout; their places are computed. Month 12 starts at 2 + 12 * 17
        // = 206 and ends at 223, inside the right margin.
        Label2[size_t(6 + k)] = new QLabel(meters_);
        Label2[size_t(6 + k)]->setAlignment(Qt::AlignCenter);
        Label2[size_t(6 + k)]->setGeometry(2 + k * 17, TDBGrid1->frameWidth(), 17, kHeaderHeight);
    }
    for (int k = 0; k < VintraLines; ++k) {
        LvGauge1[size_t(k)] = new LvGauge(meters_);
        // Meter k starts where visible line k starts: for k = 3 that is the frame plus 24 + 66 =
        // 90 pixels. A meter belongs to a line on the screen, not to a row of the model.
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
    // Though hidden, the field goes into the layout, which gives it a parent that owns it.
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
        // The starting range of all three. ImNumber1_GotFocus replaces the upper limit of field 1
        // each time it gets as far as that field's range.
        ImNumber1[size_t(i)]->setRange(0, 9999999);
        ImNumber1[size_t(i)]->setDisplayFormat(QStringLiteral("#,##0"));
        ImNumber1[size_t(i)]->setDropDownEnabled(false);
        ImNumber1[size_t(i)]->setMaximumWidth(110);
        ImNumber1[size_t(i)]->installEventFilter(this);
        m->addWidget(new QLabel(QString::fromUtf8(labels[i])), i, 0);
        m->addWidget(ImNumber1[size_t(i)], i, 1);
        m->addWidget(new QLabel(QStringLiteral("km")), i, 2);
        connect(ImNumber1[size_t(i)], &ImNumber::Change, this, [this, i] { ImNumber1_Change(i); });
        // Leaving a mileage field arrives as the control's own signal, whereas entering it comes
        // through the event filter.
        connect(ImNumber1[size_t(i)], &ImNumber::LostFocus, this, [this, i] { ImNumber1_LostFocus(i); });
        connect(ImNumber1[size_t(i)], &ImNumber::InvalidRange, this,
                [this, i](double typed) { Number_OutOfRange(1, i, typed); });
    }
    // The monthly average takes no entry; ImNumber1_GotFocus sends the focus on to the tab widget.
    ImNumber1[2]->setReadOnly(true);
    box->addWidget(mileage);

    auto* styles = new QHBoxLayout;
    const char* names[] = {"ソフトな運転", "ノーマルな運転", "ハードな運転"};
    for (int i = 0; i < 3; ++i) {
        Picture3[size_t(i)] = new QFrame;
        auto* v = new QVBoxLayout(Picture3[size_t(i)]);
        // A frame takes no focus by default, and Label6_Click needs to focus it while no annual
        // mileage is known.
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
    // With six entries, imNumber2[6], imNumber2[7] and SSFrame3[3] stay null. Loops over the whole
    // arrays must allow for that, as readWear does.
    const int count = s_.variant.family == VintraFamily::ServiceFeature ? 8 : 6;
    for (int f = 0; f < count / 2; ++f) {
        SSFrame3[size_t(f)] = new QGroupBox(s_.variant.wearFrames[size_t(f)]);
        auto* h = new QHBoxLayout(SSFrame3[size_t(f)]);
        for (int k = 0; k < 2; ++k) {
            // Frame f holds entries 2f and 2f + 1, so frame 2 holds 4 and 5.
            const int i = 2 * f + k;
            auto* n = new ImNumber;
            imNumber2[size_t(i)] = n;
            n->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
            n->setRange(0, settings::kWearMeasureMaxMm);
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
    // Labels 16 and 23 are the column headings, 17 to 22 the items and 24 to 29 their verdicts. An
    // item is always its verdict's index less 7, which Label3_Click relies on when it colours
    // both.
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
    // Runs for the service-feature family only; on the other screens Label0, Label1 and itemName
    // stay null.
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    for (int i = 0; i < 31; ++i) {
        Label0[size_t(i)] = new QLabel;
        Label1[size_t(i)] = new SkrClickLabel;
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label0[size_t(i)]->setMinimumWidth(20);
        Label1[size_t(i)]->setMinimumWidth(20);
        auto* name = itemName[size_t(i)] = new QLabel;
        name->setObjectName(QStringLiteral("item_%1").arg(i));
        // Two blocks of three columns, with 16 rows in the first and 15 in the second. Item 18
        // gets column 3 and row 2.
        const int col = (i / 16) * 3, row = i % 16;
        g->addWidget(name, row, col);
        g->addWidget(Label0[size_t(i)], row, col + 1);
        g->addWidget(Label1[size_t(i)], row, col + 2);
        connect(Label1[size_t(i)], &SkrClickLabel::clicked, this, [this, i] { Label1_Click(i); });
    }
    return w;
}

// The popup is a child of the schedule widget but not in its layout, so it floats over the grid
// and moves nothing. Being created after the grid, it is stacked above it.
void VintraScreen::buildPopup(QWidget* over)
{
    Picture4 = new QFrame(over);
    Picture4->setFrameShape(QFrame::Box);
    // Without its own background the grid would show through the popup.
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
    // A value above 30 raises InvalidRange and reaches Number_OutOfRange as group 3. The mileage
    // field beside it gets no range here.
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

} // namespace lm::service
