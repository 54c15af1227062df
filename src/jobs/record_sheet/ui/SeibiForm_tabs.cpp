// The controls of the record sheet's tabs: the style pictures with their item labels and name boxes, the
// dates and mileage, the work and parts lists with their masters, and the tyre and pad values; and the
// events that carry their changes into the sheet state.
#include "jobs/record_sheet/ui/SeibiForm.h"

#include "lmstool/ui/style_picture.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "jobs/record_sheet/free_names.h"
#include "jobs/record_sheet/list_commands.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "jobs/record_sheet/visit_fields.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/ItemPopup.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/code_field.h"
#include "print/marks.h"
#include "settings/wear_limits.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QVector>

namespace lm::seibi
{

namespace
{

// Twips per pixel at 96 dots per inch: 1440 / 96 = 15.
constexpr int kTabTwips = 15;

// The division drops fractions, so 5970 twips give 398 pixels. A side below 15 twips would become
// 0 and vanish; the lower bound keeps it 1 pixel wide.
QRect tabPixels(const QRect& twips)
{
    return QRect(twips.left() / kTabTwips, twips.top() / kTabTwips, std::max(1, twips.width() / kTabTwips),
                 std::max(1, twips.height() / kTabTwips));
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Indexed by BoxArray, so the order must follow that enum; entry 0 is unused because the loops
// start at 1. placeItems adds the slot, as in imText2_7.
const char* const kArrayNames[kBoxArrays] = {"", "imText2", "ImText3", "imText10"};

// The free texts keep their line breaks as CR LF; the edit boxes work with LF.
QString withCrLf(const QString& shown)
{
    // Expects bare LF, as QPlainTextEdit::toPlainText returns it. Text that already has CR LF
    // would get a second CR. The copy is needed because replace changes the string in place.
    QString text = shown;
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// Reverse of withCrLf, applied to stored text before it goes into an edit box.
QString withLf(const QString& stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Runs from the constructor, before Form_Load has taken the settings, so nothing here may depend
// on them. What they decide is shown or hidden later.
void SeibiForm::buildTop()
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    auto* top = new QHBoxLayout;
    for (int i : {0, 1, 2, 5})
        SSPanel1[size_t(i)] = nullptr;
    SSFrame1[0] = new QGroupBox(QStringLiteral("【 車両登録番号 】"), this);
    SSPanel1[0] = new QLabel(SSFrame1[0]);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    (new QHBoxLayout(SSFrame1[0]))->addWidget(SSPanel1[0]);
    // Has no title yet; firstActivation sets it from the settings.
    SSFrame1[1] = new QGroupBox(this);
    SSPanel1[1] = new QLabel(SSFrame1[1]);
    SSPanel1[1]->setObjectName(QStringLiteral("SSPanel1_1"));
    (new QHBoxLayout(SSFrame1[1]))->addWidget(SSPanel1[1]);
    top->addWidget(SSFrame1[0], 2);
    top->addWidget(SSFrame1[1], 1);
    SSPanel0 = new QLabel(QStringLiteral("目視記号･点検日･距離･部品は印字しない設定です｡"), this);
    top->addWidget(SSPanel0);
    // The position is the command number that SSCommand1_Click receives: 0 registers and closes, 1
    // leaves, 2 registers and prints.
    const char* const captions[3] = {"登録", "中断", " 印字"};
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)] =
            button(QString::fromUtf8(captions[i]), QStringLiteral("SSCommand1_%1").arg(i), this);
        SSCommand1[size_t(i)]->setMinimumSize(88, 40);
        // The number is captured by value, since the loop variable is gone by the time the button
        // is pressed.
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        // At the top of the row, which a longer caption in the frames beside may make taller.
        top->addWidget(SSCommand1[size_t(i)], 0, Qt::AlignTop);
    }
    SSCommand2 = button(QStringLiteral("作業指示枠"), QStringLiteral("SSCommand2_0"), this);
    // The checked state is the one record of whether the clerk wants the instruction frame;
    // SSCommand2_Click and SSTab1_Click both read it.
    SSCommand2->setCheckable(true);
    SSCommand2->setToolTip(
        QStringLiteral("作業指示書の指示枠内に印字する指示リストの表示/非表示を切り替えます。"));
    // Hidden until Form_Load knows the mode and its layout.
    SSCommand2->hide();
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    top->addWidget(SSCommand2, 0, Qt::AlignTop);
    box->addLayout(top);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The stretch gives the tabs the height left by the rows above and below, and that height
    // decides the scale of the pictures.
    box->addWidget(SSTab1, 1);
    auto* legend = new QLabel(
        QStringLiteral(
            "【灰色】 : ｢良好｣｢省略｣｢該当なし｣　【水色】 : ｢交換｣｢調整｣｢清掃｣｢修理｣｢締付け｣｢給油(水)｣　"
            "【黄色】 : ｢分解｣｢未処理｣"),
        this);
    legend->setWordWrap(true);
    // The marks stand beside the legend, under the pictures (setUpPopup).
    bottomRow = new QHBoxLayout;
    // The legend takes the spare width, so the marks that setUpPopup adds later stand at the right
    // end of the row.
    bottomRow->addWidget(legend, 1);
    box->addLayout(bottomRow);
}

// Needs the opened session and must run once, after setUpPopup, because the page builders measure
// the room that remains.
void SeibiForm::buildTabs()
{
    // The pictures take the room the sheet's layout leaves the tabs in the main window.
    layout()->activate();
    // The order of these calls fixes the tab numbers 0 to 4 that SSTab1_Click, the mode layout's
    // tabVisible and startTab rely on.
    SSTab1->addTab(buildPictureTab(), QStringLiteral("受入目視"));
    SSTab1->addTab(buildSevereTab(), QStringLiteral("シビアコンディション､他"));
    SSTab1->addTab(buildListTab(0), QStringLiteral("作業指示"));
    SSTab1->addTab(buildListTab(1), QStringLiteral("交換部品"));
    SSTab1->addTab(buildTyreTab(), QStringLiteral("タイヤ､パッド/ライニング"));
    // Hiding tabs in showModeLayout can change the current tab while the sheet is still being
    // filled; the test of setUp_ ignores such changes.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        if (setUp_)
            SSTab1_Click();
    });
}

// Makes the acceptance picture and stores its scale in surfaceScale, which placeItems reads to set
// the item labels over the drawn items.
QWidget* SeibiForm::buildPictureTab()
{
    auto* scroll = new QScrollArea;
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // QPixmap reports no error for a file it cannot read; the result is an empty picture of size 0
    // x 0.
    const QPixmap pic(cfgpath::join(x_.s.set.BmpDir, x_.s.MaintStyleName + QStringLiteral(".gif")));
    // Shown whole in the page the main window gives it, its items at the same scale (placeItems).
    surfaceScale[size_t(SheetSurface::Maintenance)] =
        StylePicture_Scale(pic.size(), StylePicture_PageRoom(SSTab1) - QSize(4, 4));
    const QPixmap shown = StylePicture_Scaled(pic, surfaceScale[size_t(SheetSurface::Maintenance)]);
    Picture1->setPixmap(shown);
    // The scroll area does not resize its widget by default, so the label takes the picture's size
    // itself. The item labels become its children and are placed from its top-left corner.
    Picture1->resize(shown.size());
    scroll->setWidget(Picture1);
    return scroll;
}

// Sets the severe-condition picture and the other-items frame at one common scale, with the dates'
// panel at a fixed size to their right. The frames are first measured unscaled, then the scale is
// chosen, then they are placed.
QWidget* SeibiForm::buildSevereTab()
{
    const SheetState& s = x_.s;
    auto* page = new QWidget;
    SSFrame2_0 = new QGroupBox(page);
    SSFrame2_0->setObjectName(QStringLiteral("SSFrame2_0"));
    // A style that gives no frame width falls back to 5970 twips, which is 398 pixels.
    const int frameW = s.severeFrame.width() > 0 ? s.severeFrame.width() : 5970;
    QPixmap pic(cfgpath::join(s.set.BmpDir, s.SevereStyleName + QStringLiteral(".gif")));
    // When the other-items tab names a picture of its own, it replaces the style's picture before
    // the scale is worked out.
    if (!x_.otherTab.obdPicture.isEmpty())
        pic = QPixmap(x_.otherTab.obdPicture);
    // The pictures' frames as drawn, and the scale at which they stand whole beside the dates' panel in
    // the page the main window gives; the panel keeps its size.
    const int severeH = x_.otherTab.used && x_.otherTab.severeFrameHeight > 0 ? x_.otherTab.severeFrameHeight
                                                                              : s.severeFrame.height();
    // The 12 pixels are the frame's border, as the picture lies 6 pixels in from its edge. At the
    // fallback width the frame is 398 + 12 = 410 pixels wide before scaling.
    QRect drawn(8, 8, frameW / kTabTwips + 12, severeH / kTabTwips + 12);
    if (x_.otherTab.used)
        drawn |= tabPixels(x_.otherTab.frame);
    constexpr int kPanelWidth = 380;
    const QSize room = StylePicture_PageRoom(SSTab1) - QSize(4, 4);
    // right() is the last pixel inside a QRect, so + 1 turns it into a width counted from the
    // page's edge. The panel takes 380 + 24 = 404 pixels of the room: a page 1200 wide leaves 796
    // for the pictures.
    const double scale =
        StylePicture_Scale(QSize(drawn.right() + 1, drawn.bottom() + 8), room - QSize(kPanelWidth + 24, 0));
    // Both surfaces get the same value because they stand on one page and were measured together.
    // placeItems looks the scale up by surface, so both entries must be set.
    surfaceScale[size_t(SheetSurface::SevereCondition)] = scale;
    surfaceScale[size_t(SheetSurface::OtherItems)] = scale;
    // Cuts off the fraction: 398 pixels at a scale of 0.75 give 298.
    const auto scaled = [scale](int px) { return int(px * scale); };
    // The border is added after scaling because it does not shrink with the picture: at 0.5, 398
    // pixels become 199 + 12 = 211.
    SSFrame2_0->setGeometry(8, 8, scaled(frameW / kTabTwips) + 12,
                            scaled(s.severeFrame.height() / kTabTwips) + 12);
    Picture2 = new QLabel(SSFrame2_0);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap shown = StylePicture_Scaled(pic, scale);
    Picture2->setPixmap(shown);
    // A given picture height shows that part alone; with the picture aligned to the top, the rest
    // is cut off at the bottom. Without one the whole picture shows.
    Picture2->setGeometry(6, 6, shown.width(),
                          s.picture2Height > 0 ? scaled(s.picture2Height / kTabTwips) : shown.height());
    // Created even when the style does not use it, since placeItems lists it among the surfaces
    // and showing or hiding it must not depend on a null pointer.
    SSFrame2_10 = new QGroupBox(page);
    SSFrame2_10->setObjectName(QStringLiteral("SSFrame2_10"));
    SSFrame2_10->setVisible(x_.otherTab.used);
    if (x_.otherTab.used) {
        SSFrame2_10->setGeometry(StylePicture_Place(x_.otherTab.frame, scale));
        QPalette p = SSFrame2_10->palette();
        const uint32_t c = x_.otherTab.frameColour;
        // Same byte order as the other state colours, with red in the lowest byte.
        p.setColor(QPalette::Window, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        SSFrame2_10->setAutoFillBackground(true);
        SSFrame2_10->setPalette(p);
        // With no severe frame height the frame is hidden but keeps its geometry, so the panel's
        // position and the page size below still take it into account.
        SSFrame2_0->setVisible(x_.otherTab.severeFrameHeight > 0);
        // Replaces the height set from the style further up, and leaves the width as it is.
        if (x_.otherTab.severeFrameHeight > 0)
            SSFrame2_0->resize(SSFrame2_0->width(), scaled(x_.otherTab.severeFrameHeight / kTabTwips) + 12);
    }
    // Dates, mileage and the odometer check beside the pictures.
    const int panelX =
        std::max(SSFrame2_0->geometry().right(), x_.otherTab.used ? SSFrame2_10->geometry().right() : 0) + 16;
    auto* panel = new QGroupBox(QStringLiteral("【 点検日･整備日･検査日･走行距離 】"), page);
    // Not scaled: its width of 380 was taken off the room before the scale was chosen.
    panel->setGeometry(panelX, 8, kPanelWidth, 260);
    auto* form = new QGridLayout(panel);
    const char* const dateCaptions[3] = {"点検日", "整備日", "検査日"};
    for (int i = 0; i < 3; ++i) {
        imDate1[size_t(i)] = new ImDate(panel);
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        form->addWidget(new QLabel(QString::fromUtf8(dateCaptions[i]), panel), i, 0);
        form->addWidget(imDate1[size_t(i)], i, 1);
        // The control itself is passed, because takeField finds the field by comparing pointers.
        connect(imDate1[size_t(i)], &ImDate::Change, this, [this, i] { takeField(imDate1[size_t(i)]); });
        imDate1[size_t(i)]->installEventFilter(this);
    }
    const char* const mileage[2] = {"走行距離(点検時)", "走行距離(検査時)"};
    // Counts by the field numbers 2 and 3; entries 0 and 1 of ImNumber1 stay null. The captions
    // use i - 2, and the grid rows are i + 1, so the mileages take rows 3 and 4 under the three
    // dates.
    for (int i = 2; i <= 3; ++i) {
        ImNumber1[size_t(i)] = new ImNumber(panel);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // The limit has seven digits, as many as the display format below has places.
        ImNumber1[size_t(i)]->setRange(0, 9999999);
        ImNumber1[size_t(i)]->setDisplayFormat(QStringLiteral("######0"));
        ImNumber1[size_t(i)]->setToolTip(QString::fromUtf8(mileage[i - 2]));
        ImNumber1[size_t(i)]->setCaption(QStringLiteral("km"));
        form->addWidget(new QLabel(QString::fromUtf8(mileage[i - 2]), panel), i + 1, 0);
        form->addWidget(ImNumber1[size_t(i)], i + 1, 1);
        connect(ImNumber1[size_t(i)], &ImNumber::Change, this,
                [this, i] { takeField(ImNumber1[size_t(i)]); });
    }
    SSCheck3 = new QCheckBox(QStringLiteral("整備時にオドメーターを交換"), panel);
    SSCheck3->setObjectName(QStringLiteral("SSCheck3"));
    form->addWidget(SSCheck3, 5, 0, 1, 2);
    // clicked comes from the clerk alone, not from setChecked, so showing the state does not
    // report a change.
    connect(SSCheck3, &QCheckBox::clicked, this, [this] { takeField(SSCheck3); });
    // Layout 15 writes the two columns as free texts, titled as the record book titles them.
    const QString freeTitles[2] = {QStringLiteral("【 特殊な構造および装置の点検項目 】"),
                                   QStringLiteral("【 メンテナンスに関するアドバイス 】")};
    for (int i = 0; i < 2; ++i) {
        ImText4Frame[size_t(i)] = new QGroupBox(freeTitles[i], page);
        // Under the panel, as tall as the page leaves them.
        const int freeHeight = std::clamp((room.height() - 292) / 2, 90, 170);
        // The panel ends at 8 + 260 = 268, so the first text starts at 276. In a room 500 high
        // each text gets (500 - 292) / 2 = 104 pixels, which puts the second at 276 + 110 = 386.
        // In a room 640 high the result 174 is held to 170.
        ImText4Frame[size_t(i)]->setGeometry(panelX, 276 + (freeHeight + 6) * i, kPanelWidth, freeHeight);
        // Both frames are created on any layout, because showFields and takeField read their edit
        // boxes without a test for null.
        ImText4Frame[size_t(i)]->setVisible(s.set.KirokuboKind == 15);
        ImText4[size_t(i)] = new QPlainTextEdit(ImText4Frame[size_t(i)]);
        ImText4[size_t(i)]->setObjectName(QStringLiteral("ImText4_%1").arg(i));
        // Tab leaves the box as in the other fields, instead of entering a tab character into the
        // stored text.
        ImText4[size_t(i)]->setTabChangesFocus(true);
        (new QVBoxLayout(ImText4Frame[size_t(i)]))->addWidget(ImText4[size_t(i)]);
        PlainEntry_AfterEdit(this, ImText4[size_t(i)], [this, i] { takeField(ImText4[size_t(i)]); });
    }
    // The page holds what stands on it and no more.
    QRect content = SSFrame2_0->geometry() | panel->geometry();
    if (x_.otherTab.used)
        content |= SSFrame2_10->geometry();
    if (s.set.KirokuboKind == 15)
        content |= ImText4Frame[1]->geometry();
    // The page has no layout, so nothing else tells the scroll area how far its contents reach.
    // The 8 pixels repeat the margin at the left and the top.
    page->setMinimumSize(content.right() + 8, content.bottom() + 8);
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    return scroll;
}

// Builds the work tab for k = 0 and the parts tab for k = 1: selected rows at the left, commands
// in the middle, the master at the right. Control numbers are worked out from k, so both tabs
// share their handlers.
QWidget* SeibiForm::buildListTab(int k)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* help = new QLabel(
        k == 0
            ? QStringLiteral(
                  " [処置]の説明 : 「今回」は今回整備　「後日」は後日整備　「依頼」は依頼事項です｡　"
                  "ダブルクリックすると切り替えできます｡")
            : QStringLiteral(
                  " [識別]の説明 : 「今回」は直に処置するもので 「数字」は何ヶ月後に処置を必要とするものです｡"
                  "処置済みは「済」が表示されます｡"),
        page);
    help->setWordWrap(true);
    grid->addWidget(help, 0, 0, 1, 3);
    // The selected list with its move buttons.
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(
        k == 0 ? QStringLiteral("【 選択された作業 】") : QStringLiteral("【 選択された部品 】"), page));
    TDBGrid1[size_t(k)] = new QTableView(page);
    TDBGrid1[size_t(k)]->setObjectName(QStringLiteral("TDBGrid1_%1").arg(k));
    // The model reads the rows from the sheet state; after a change to them, showLists has to call
    // reread.
    listModels_[size_t(k)] = new ListModel(x_.s, k, this);
    TDBGrid1[size_t(k)]->verticalHeader()->hide();
    // Must come before the column settings and the selection connection below: columns exist once
    // there is a model, and setModel gives the view a new selection model, which would leave an
    // earlier connection behind.
    TDBGrid1[size_t(k)]->setModel(listModels_[size_t(k)]);
    TDBGrid1[size_t(k)]->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1[size_t(k)]->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1[size_t(k)]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hiding a column does not renumber the others, so the column numbers tested in
    // TDBGrid1_DblClick hold either way.
    TDBGrid1[size_t(k)]->setColumnHidden(1, runState().ProductMode);
    // The column that takes the spare width is 3 in the work list and 2, the name, in the parts
    // list.
    TDBGrid1[size_t(k)]->horizontalHeader()->setSectionResizeMode(k == 0 ? 3 : 2, QHeaderView::Stretch);
    if (k == 0 && x_.s.set.AutoSiji == 0)
        TDBGrid1[0]->setColumnHidden(2, true);
    // The sheet watches both parts of the table: key presses arrive at the grid itself, mouse
    // events at its viewport.
    TDBGrid1[size_t(k)]->installEventFilter(this);
    TDBGrid1[size_t(k)]->viewport()->installEventFilter(this);
    connect(TDBGrid1[size_t(k)]->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, k](const QModelIndex& current) {
                // While the state is being written into the grid, its own selection must not be
                // written back. Otherwise the row chosen by the clerk becomes the state's current
                // row, or -1 when there is none, and the move buttons are set for it.
                if (mirroring_)
                    return;
                (k == 0 ? x_.s.sagyoCurrent : x_.s.buhinCurrent) = current.isValid() ? current.row() : -1;
                const auto [up, down] = RowMove_Enabled(x_.s, k);
                SSCommand6[size_t(2 * k)]->setEnabled(up);
                SSCommand6[size_t(2 * k + 1)]->setEnabled(down);
            });
    connect(TDBGrid1[size_t(k)], &QTableView::doubleClicked, this, [this, k] { TDBGrid1_DblClick(k); });
    left->addWidget(TDBGrid1[size_t(k)], 1);
    auto* moves = new QHBoxLayout;
    for (int d = 0; d < 2; ++d) {
        // Gives 0 and 1 for the work list, 2 and 3 for the parts list; the even one moves up.
        // Row_Move gets this number unchanged.
        const int index = 2 * k + d;
        SSCommand6[size_t(index)] = button(d == 0 ? QStringLiteral("▲ 上へ") : QStringLiteral("▼ 下へ"),
                                           QStringLiteral("SSCommand6_%1").arg(index), page);
        connect(SSCommand6[size_t(index)], &QPushButton::clicked, this,
                [this, index] { SSCommand6_Click(index); });
        moves->addWidget(SSCommand6[size_t(index)]);
    }
    left->addLayout(moves);
    grid->addLayout(left, 1, 0);
    // The add and delete commands between the lists.
    auto* middle = new QVBoxLayout;
    // Work gets 0, 1 and 4, parts 2, 3 and 5. showModeLayout and runListCommand use the same
    // numbers, so they must be changed together.
    const int del = 2 * k, add = 2 * k + 1, typed = 4 + k;
    SSCommand3[size_t(del)] =
        button(QStringLiteral("削除 ->>"), QStringLiteral("SSCommand3_%1").arg(del), page);
    SSCommand3[size_t(add)] =
        button(QStringLiteral("<<- 追加"), QStringLiteral("SSCommand3_%1").arg(add), page);
    SSCommand3[size_t(typed)] =
        button(k == 0 ? QStringLiteral("任意の作業名を入力する") : QStringLiteral("任意の部品名を入力する"),
               QStringLiteral("SSCommand3_%1").arg(typed), page);
    SSCommand3[size_t(del)]->setToolTip(
        k == 0 ? QStringLiteral("下記【選択された作業】リストで選択された行の作業を削除します。")
               : QStringLiteral("下記【選択された部品】リストで選択された行の部品を削除します。"));
    SSCommand3[size_t(add)]->setToolTip(
        k == 0 ? QStringLiteral(
                     "下記【作業マスター】リストで選択された行の作業を【選択された作業】に追加します。")
               : QStringLiteral(
                     "下記【部品マスター】リストで選択された行の部品を【選択された部品】に追加します。"));
    SSCommand3[size_t(typed)]->setToolTip(
        k == 0 ? QStringLiteral("作業マスターに登録されてない作業を入力します。")
               : QStringLiteral("部品マスターに登録されてない部品を入力します。"));
    // Notice that stands in for the three buttons when the mode layout hides them; its number is 2
    // for work and 5 for parts.
    SSPanel1[size_t(k == 0 ? 2 : 5)] =
        new QLabel(QStringLiteral("既に整備結果入力済みなので追加や削除はできません｡"), page);
    SSPanel1[size_t(k == 0 ? 2 : 5)]->setWordWrap(true);
    SSPanel1[size_t(k == 0 ? 2 : 5)]->hide();
    middle->addStretch();
    for (int i : {del, add, typed}) {
        connect(SSCommand3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
        middle->addWidget(SSCommand3[size_t(i)]);
    }
    middle->addWidget(SSPanel1[size_t(k == 0 ? 2 : 5)]);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    // The master with its table chooser and search box.
    auto* right = new QVBoxLayout;
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(k == 0 ? QStringLiteral("部位") : QStringLiteral("種類"), page));
    CSComboBox3[size_t(k)] = new CSComboBox(page);
    CSComboBox3[size_t(k)]->setObjectName(QStringLiteral("CSComboBox3_%1").arg(k));
    // showMasters also sets this index; mirroring_ and setUp_ keep CSComboBox3_Click from taking
    // that for a choice.
    connect(CSComboBox3[size_t(k)], &QComboBox::currentIndexChanged, this,
            [this, k] { CSComboBox3_Click(k); });
    chooser->addWidget(CSComboBox3[size_t(k)], 1);
    // The even button opens and closes the search box; the odd one inside the box starts the
    // search.
    SSCommand5[size_t(2 * k)] =
        button(QStringLiteral("検索"), QStringLiteral("SSCommand5_%1").arg(2 * k), page);
    SSCommand5[size_t(2 * k)]->setToolTip(
        k == 0 ? QStringLiteral("作業指示名検索文字列入力ボックスが表示されます。")
               : QStringLiteral("部品名検索文字列入力ボックスが表示されます。"));
    connect(SSCommand5[size_t(2 * k)], &QPushButton::clicked, this, [this, k] { SSCommand5_Click(2 * k); });
    chooser->addWidget(SSCommand5[size_t(2 * k)]);
    right->addWidget(new QLabel(
        k == 0 ? QStringLiteral("【 作業マスター 】") : QStringLiteral("【 部品マスター 】"), page));
    right->addLayout(chooser);
    SSFrame1[size_t(9 + k)] = new QGroupBox(page);
    auto* search = new QHBoxLayout(SSFrame1[size_t(9 + k)]);
    search->addWidget(new QLabel(k == 0 ? QStringLiteral("次の文字列を含む指示を検索します。")
                                        : QStringLiteral("次の文字列を含む部品を検索します。"),
                                 SSFrame1[size_t(9 + k)]));
    imText1[size_t(k)] = new ImText(SSFrame1[size_t(9 + k)]);
    imText1[size_t(k)]->setObjectName(QStringLiteral("imText1_%1").arg(k));
    imText1[size_t(k)]->installEventFilter(this);
    // Keeps the state's search text in step with the typing; the search itself waits for its
    // button.
    connect(imText1[size_t(k)], &ImText::Change, this, [this, k] { takeField(imText1[size_t(k)]); });
    search->addWidget(imText1[size_t(k)], 1);
    SSCommand5[size_t(2 * k + 1)] = button(
        QStringLiteral("サーチ"), QStringLiteral("SSCommand5_%1").arg(2 * k + 1), SSFrame1[size_t(9 + k)]);
    SSCommand5[size_t(2 * k + 1)]->setToolTip(
        k == 0 ? QStringLiteral("入力された文字列が含まれる作業指示名の検索を開始します。")
               : QStringLiteral("入力された文字列が含まれる部品名の検索を開始します。"));
    connect(SSCommand5[size_t(2 * k + 1)], &QPushButton::clicked, this,
            [this, k] { SSCommand5_Click(2 * k + 1); });
    search->addWidget(SSCommand5[size_t(2 * k + 1)]);
    // Hidden at first; afterwards showMasters shows or hides it from searchBoxOpen.
    SSFrame1[size_t(9 + k)]->hide();
    right->addWidget(SSFrame1[size_t(9 + k)]);
    TDBGrid2[size_t(k)] = new QTableView(page);
    TDBGrid2[size_t(k)]->setObjectName(QStringLiteral("TDBGrid2_%1").arg(k));
    // Dereferenced here, so Sheet_Open must have set both masters before the tabs are built.
    MasterList& m = k == 0 ? *x_.work : *x_.parts;
    // The heading follows the master's own name column, not k.
    masterModels_[size_t(k)] = new MasterModel(
        m, m.nameColumn() == QStringLiteral("指示名") ? QStringLiteral("作業名") : QStringLiteral("部品名"),
        this);
    TDBGrid2[size_t(k)]->verticalHeader()->hide();
    // As in the selected list, the model goes in before the columns and the selection are touched.
    TDBGrid2[size_t(k)]->setModel(masterModels_[size_t(k)]);
    TDBGrid2[size_t(k)]->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid2[size_t(k)]->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid2[size_t(k)]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid2[size_t(k)]->setColumnHidden(0, runState().ProductMode);
    TDBGrid2[size_t(k)]->horizontalHeader()->setStretchLastSection(true);
    TDBGrid2[size_t(k)]->installEventFilter(this);
    TDBGrid2[size_t(k)]->viewport()->installEventFilter(this);
    connect(TDBGrid2[size_t(k)]->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, k](const QModelIndex& current) {
                // Same guard as in the selected list; here the row is kept by the master, which
                // the add command receives.
                if (!mirroring_)
                    (k == 0 ? *x_.work : *x_.parts).setCurrent(current.isValid() ? current.row() : -1);
            });
    // A double click does the same as the add button, number 2k + 1.
    connect(TDBGrid2[size_t(k)], &QTableView::doubleClicked, this,
            [this, k] { SSCommand3_Click(2 * k + 1); });
    right->addWidget(TDBGrid2[size_t(k)], 1);
    grid->addLayout(right, 1, 2);
    // Spare width is shared 3 to 2 between the selected list and the master; the button column
    // keeps to the width it needs.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 2);
    return page;
}

// Builds a tyre box and a pad box for each of the four axles. The three helpers below create a
// control and store it under its number, through which showFields and takeField reach the matching
// field of the state.
QWidget* SeibiForm::buildTyreTab()
{
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* frames = new QHBoxLayout;
    const char* const axles[4] = {"前々", "前後", "後前", "後々"};
    SSFrame1[2] = new QGroupBox(x_.s.f.tyreFrameCaption, page);
    SSFrame1[15] = new QGroupBox(QStringLiteral("【 パッド/ライニングの残厚 】"), page);
    auto* tyres = new QGridLayout(SSFrame1[2]);
    auto* pads = new QGridLayout(SSFrame1[15]);
    const auto valueField = [this](int n, QWidget* parent) {
        auto* f = new ImNumber(parent);
        f->setObjectName(QStringLiteral("ImNumber1_%1").arg(n));
        // The limit comes from the wear settings and holds for treads and pads alike.
        f->setRange(0, settings::kWearMeasureMaxMm);
        f->setDisplayFormat(QStringLiteral("#0.0"));
        f->setMinimumWidth(56);
        f->installEventFilter(this);
        // The control is looked up by its number when the signal comes, so it must be stored in
        // ImNumber1 before anything can change it.
        connect(f, &ImNumber::Change, this, [this, n] { takeField(ImNumber1[size_t(n)]); });
        ImNumber1[size_t(n)] = f;
        return f;
    };
    const auto check = [this](int n, const QString& caption, QWidget* parent) {
        auto* c = new LvChoice(parent);
        c->setObjectName(QStringLiteral("iCheck2_%1").arg(n));
        // The part before the semicolon is the value the control has when ticked; takeField
        // compares with "1" and showFields writes "1" or "0".
        c->setContents(QStringLiteral("1;") + caption);
        // Numbers 24 to 27 are the W checks of the four axles; 0 to 23 are the checks for new
        // tyres and pads.
        c->setToolTip(n >= 24 ? QStringLiteral("この軸がWタイヤの場合はチェックマークを付けて下さい")
                              : QStringLiteral("ここへチェックマークを付けると記録簿に×を印字します"));
        connect(c, &LvChoice::Change, this, [this, n] { takeField(iCheck2[size_t(n)]); });
        iCheck2[size_t(n)] = c;
        return c;
    };
    const auto label = [this](int n, QWidget* parent) {
        Label1[size_t(n)] = new QLabel(parent);
        Label1[size_t(n)]->setObjectName(QStringLiteral("Label1_%1").arg(n));
        return Label1[size_t(n)];
    };
    // Tyre boxes are frames 11 to 14 and pad boxes 16 to 19; number 15 between them is the frame
    // around the pads.
    for (int a = 0; a < 4; ++a) {
        SSFrame1[size_t(11 + a)] = new QGroupBox(SSFrame1[2]);
        auto* g = new QGridLayout(SSFrame1[size_t(11 + a)]);
        g->addWidget(label(11 + a, SSFrame1[size_t(11 + a)]), 0, 0);
        Label1[size_t(11 + a)]->setText(QString::fromUtf8(axles[a]));
        g->addWidget(check(24 + a, QStringLiteral("W"), SSFrame1[size_t(11 + a)]), 0, 2);
        // Each row holds the numbers of a label, a value and a check. For a = 1 these are 21, 9,
        // 2, then 22, 10, 3, then 37, 25, 18, then 38, 26, 19. Over the four axles the values fill
        // 7 to 14 and 23 to 30, without overlap.
        const int rows[4][3] = {{19 + 2 * a, 7 + 2 * a, 2 * a},
                                {20 + 2 * a, 8 + 2 * a, 2 * a + 1},
                                {35 + 2 * a, 23 + 2 * a, 16 + 2 * a},
                                {36 + 2 * a, 24 + 2 * a, 17 + 2 * a}};
        for (int r = 0; r < 4; ++r) {
            g->addWidget(label(rows[r][0], SSFrame1[size_t(11 + a)]), r + 1, 0);
            g->addWidget(valueField(rows[r][1], SSFrame1[size_t(11 + a)]), r + 1, 1);
            g->addWidget(check(rows[r][2], QStringLiteral("新品"), SSFrame1[size_t(11 + a)]), r + 1, 2);
        }
        // Two axles to a row: a = 2 goes to row 1, column 0.
        tyres->addWidget(SSFrame1[size_t(11 + a)], a / 2, a % 2);
        SSFrame1[size_t(16 + a)] = new QGroupBox(SSFrame1[15]);
        auto* pg = new QGridLayout(SSFrame1[size_t(16 + a)]);
        pg->addWidget(label(15 + a, SSFrame1[size_t(16 + a)]), 0, 0);
        Label1[size_t(15 + a)]->setText(QString::fromUtf8(axles[a]));
        // Continues the numbering in the gaps the tyres leave: labels 27 to 34, values 15 to 22,
        // checks 8 to 15. For a = 3 the rows are 33, 21, 14 and 34, 22, 15.
        const int padRows[2][3] = {{27 + 2 * a, 15 + 2 * a, 8 + 2 * a}, {28 + 2 * a, 16 + 2 * a, 9 + 2 * a}};
        for (int r = 0; r < 2; ++r) {
            pg->addWidget(label(padRows[r][0], SSFrame1[size_t(16 + a)]), r + 1, 0);
            pg->addWidget(valueField(padRows[r][1], SSFrame1[size_t(16 + a)]), r + 1, 1);
            pg->addWidget(check(padRows[r][2], QStringLiteral("新品"), SSFrame1[size_t(16 + a)]), r + 1, 2);
        }
        pads->addWidget(SSFrame1[size_t(16 + a)], a / 2, a % 2);
    }
    // Tab runs through the values first (each axle's tyres, then the pads), as a clerk reads them off the
    // sheet; the 新品 and W checks follow, so a value typed after Tab never lands on a check.
    QVector<QWidget*> order;
    // For the first axle this gives the values 7, 8, 23 and 24, the same order as its rows from
    // top to bottom.
    for (int a = 0; a < 4; ++a)
        for (int n : {7 + 2 * a, 8 + 2 * a, 23 + 2 * a, 24 + 2 * a})
            order << ImNumber1[size_t(n)];
    for (int a = 0; a < 4; ++a)
        for (int n : {15 + 2 * a, 16 + 2 * a})
            order << ImNumber1[size_t(n)];
    // Goes by number, so the W checks, 24 to 27, come last.
    for (int n = 0; n < 28; ++n)
        order << iCheck2[size_t(n)];
    // A call links one pair only, so the chain has to be made from the front, each control
    // following the one just placed.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    const char* const options[2] = {"点検時", "整備時"};
    for (int pair = 0; pair < 2; ++pair) {
        // A group of its own keeps each pair exclusive by itself, whatever parent the buttons
        // have; choosing the stage for the tyres must not clear the one for the pads.
        auto* group = new QButtonGroup(this);
        auto* row = new QHBoxLayout;
        for (int o = 0; o < 2; ++o) {
            // Pair 0 gives buttons 0 and 1 for the tyres, pair 1 gives 2 and 3 for the pads; the
            // even one is the inspection stage.
            const int i = 2 * pair + o;
            SSOption1[size_t(i)] = new QRadioButton(QString::fromUtf8(options[o]), page);
            SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
            SSOption1[size_t(i)]->setToolTip(o == 0
                                                 ? QStringLiteral("赤で印字されます(カラープリンターの場合)")
                                                 : QStringLiteral("黒で印字されます"));
            // Keeps the options out of the Tab chain built above, and a click on one leaves the
            // focus in the value being typed.
            SSOption1[size_t(i)]->setFocusPolicy(Qt::NoFocus);
            group->addButton(SSOption1[size_t(i)]);
            connect(SSOption1[size_t(i)], &QRadioButton::clicked, this,
                    [this, i] { takeField(SSOption1[size_t(i)]); });
            row->addWidget(SSOption1[size_t(i)]);
        }
        (pair == 0 ? tyres : pads)->addLayout(row, 2, 0, 1, 2);
    }
    frames->addWidget(SSFrame1[2], 3);
    frames->addWidget(SSFrame1[15], 2);
    box->addLayout(frames);
    box->addWidget(new QLabel(
        QStringLiteral(
            "タイヤ残溝とパッド/ライニング残厚はパソコンやハンドヘルド(オプション)の測定キー処理でも"
            "入力する事ができます｡"),
        page));
    box->addStretch();
    return page;
}

// Creates the widgets for the slots loaded at this moment, and must run once: a second call would
// lay a new set over the first. The pictures, the frame and surfaceScale have to exist already.
void SeibiForm::placeItems()
{
    SheetState& s = x_.s;
    // In the order of SheetSurface.
    const std::array<QWidget*, 3> surfaces{Picture1, Picture2, SSFrame2_10};
    // Array 0 is not used, here as in showLabels.
    for (int a = 1; a < kLabelArrays; ++a) {
        const LabelArray array = LabelArray(a);
        // The positions are relative to this surface, so parent and scale must come from the same
        // Item_Surface.
        QWidget* parent = surfaces[size_t(Item_Surface(array))];
        for (int p = 0; p < kItemSlots; ++p) {
            const ItemLabel& l = s.label(array, p);
            if (!l.loaded)
                continue;
            auto* w = new ItemLabelWidget(array, p, parent);
            const double scale = surfaceScale[size_t(Item_Surface(array))];
            // Place and font size go through the same scale as the picture, so the label still
            // covers its item when the picture is shown smaller.
            w->setGeometry(StylePicture_Place(l.place, scale));
            QFont f = w->font();
            f.setPointSizeF(StylePicture_PointSize(l.fontSize, scale));
            w->setFont(f);
            w->setFrameStyle(l.border == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
            // A backing label lets the mouse through to what lies under it and gets no click
            // handler.
            if (Label_IsBacking(array))
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
            else
                connect(w, &ItemLabelWidget::clicked, this,
                        [this](LabelArray arr, int i) { Label_Click(arr, i); });
            labels[size_t(a)][size_t(p)] = w;
        }
    }
    // Backing labels lie under the item labels.
    for (ItemLabelWidget* w : labels[size_t(LabelArray::Label6)])
        if (w)
            w->lower();
    // Made after the labels, so that a box stands above a label on the same surface.
    for (int a = 1; a < kBoxArrays; ++a) {
        const BoxArray array = BoxArray(a);
        QWidget* parent = surfaces[size_t(Item_Surface(array))];
        for (int p = 0; p < kItemSlots; ++p) {
            const ItemBox& b = s.box(array, p);
            if (!b.loaded)
                continue;
            auto* w = new ImText(parent);
            w->setObjectName(
                QStringLiteral("%1_%2").arg(QString::fromUtf8(kArrayNames[a]), QString::number(p)));
            const double scale = surfaceScale[size_t(Item_Surface(array))];
            w->setGeometry(StylePicture_Place(b.place, scale));
            // First limit, twice the length in the state: 10 there allows 20 here. The loop at the
            // end replaces it for boxes whose name has a printed field.
            w->setMaxLength(b.maxLength * 2);
            QFont f = w->font();
            // Boxes start from a fixed 10 points, while labels carry a font size of their own.
            f.setPointSizeF(StylePicture_PointSize(10, scale));
            w->setFont(f);
            w->installEventFilter(this);
            connect(w, &ImText::Change, this, [this, array, p] {
                // showBoxes writes these texts too; a change made by the sheet itself must not run
                // the entry rules.
                if (mirroring_ || !setUp_)
                    return;
                // The text goes into the state first because NameBox_Changed is given the state
                // and the slot, not the typed text.
                x_.s.box(array, p).text = boxes[size_t(array)][size_t(p)]->text();
                NameBox_Changed(x_.s, array, p);
            });
            boxes[size_t(a)][size_t(p)] = w;
        }
    }
    // A special structure's, an other check's and an advice line's name print on the record books and the
    // instruction sheet: the box takes what their rows hold (the table of printed items), not the length the
    // sheet's layout gives.
    for (int a = 1; a < kBoxArrays; ++a)
        for (int p = 0; p < kItemSlots; ++p)
            if (ImText* w = boxes[size_t(a)][size_t(p)])
                if (const std::optional<print::Box> printed = NameBox_Printed(s, BoxArray(a), p))
                    BoxEntry_Take(w, *printed);
}

// Copies values, enabled states and captions from the state into the controls. It runs at the end
// of each accepted takeField call, so it avoids rewriting what already agrees.
void SeibiForm::showFields()
{
    const SheetFields& f = x_.s.f;
    // The earlier value is restored at the end, since firstActivation calls this with the flag
    // already up.
    const bool was = mirroring_;
    mirroring_ = true;
    for (int i = 0; i < 3; ++i) {
        // An invalid date in the state stands for no date; the empty variant clears the control.
        imDate1[size_t(i)]->setValue(f.imDate1[size_t(i)].isValid() ? QVariant(f.imDate1[size_t(i)])
                                                                    : QVariant());
        imDate1[size_t(i)]->setEnabled(f.imDate1Enabled[size_t(i)]);
    }
    for (int n = 2; n <= 30; ++n) {
        if (!ImNumber1[size_t(n)])
            continue;
        // An empty control converts to 0 and would seem to match a stored 0; the test for null
        // makes the 0 appear. Otherwise an equal value is left alone, so that typing is not
        // disturbed.
        if (ImNumber1[size_t(n)]->Value().toDouble() != f.ImNumber1[size_t(n)] ||
            ImNumber1[size_t(n)]->Value().isNull())
            ImNumber1[size_t(n)]->setValue(f.ImNumber1[size_t(n)]);
        ImNumber1[size_t(n)]->setEnabled(f.ImNumber1Enabled[size_t(n)]);
    }
    SSCheck3->setChecked(f.SSCheck3 != 0);
    SSCheck3->setEnabled(f.SSCheck3Enabled);
    for (int n = 0; n < 28; ++n) {
        iCheck2[size_t(n)]->setValue(f.iCheck2[size_t(n)] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        iCheck2[size_t(n)]->setEnabled(f.iCheck2Enabled[size_t(n)]);
    }
    for (int i = 0; i < 4; ++i) {
        SSOption1[size_t(i)]->setChecked(f.SSOption1[size_t(i)]);
        SSOption1[size_t(i)]->setEnabled(f.SSOption1Enabled[size_t(i)]);
    }
    for (int n = 11; n <= 42; ++n) {
        if (!Label1[size_t(n)])
            continue;
        // An empty caption in the state keeps the text given when the label was made, such as the
        // axle names of labels 11 to 18.
        if (!f.Label1[size_t(n)].isEmpty())
            Label1[size_t(n)]->setText(f.Label1[size_t(n)]);
        Label1[size_t(n)]->setEnabled(f.Label1Enabled[size_t(n)]);
    }
    // These are the axle boxes of tyres and pads; 15, the frame around the pads, is left out so
    // that it stays enabled.
    for (int n : {11, 12, 13, 14, 16, 17, 18, 19})
        SSFrame1[size_t(n)]->setEnabled(f.SSFrame1Enabled[size_t(n)]);
    SSFrame1[2]->setTitle(f.tyreFrameCaption);
    // Compared in the stored CR LF form. Writing only on a difference matters because setPlainText
    // puts the cursor back to the start and drops the undo history.
    for (int i = 0; i < 2; ++i)
        if (withCrLf(ImText4[size_t(i)]->toPlainText()) != f.ImText4[size_t(i)])
            ImText4[size_t(i)]->setPlainText(withLf(f.ImText4[size_t(i)]));
    mirroring_ = was;
}

// Common entry for the dates, numbers, checks, options and texts. It finds the control by its
// pointer, stores the value, runs the rule for that field, and then shows all fields again,
// because a rule may change or disable others.
void SeibiForm::takeField(QObject* control)
{
    // Stops the signals that showFields causes; without this the two methods would call each
    // other.
    if (mirroring_ || !setUp_)
        return;
    SheetState& s = x_.s;
    SheetFields& f = s.f;
    for (int i = 0; i < 3; ++i)
        if (control == imDate1[size_t(i)]) {
            // A cleared date becomes an invalid QDate here, which showFields turns back into an
            // empty control.
            f.imDate1[size_t(i)] = imDate1[size_t(i)]->Value().toDate();
            Date_Changed(s);
        }
    for (int n = 2; n <= 30; ++n)
        if (control == ImNumber1[size_t(n)]) {
            // A cleared number is stored as 0, and the showFields at the end then puts 0 into the
            // empty control.
            f.ImNumber1[size_t(n)] = ImNumber1[size_t(n)]->Value().toDouble();
            Number1_Changed(s, n);
        }
    for (int n = 0; n < 28; ++n)
        if (control == iCheck2[size_t(n)]) {
            f.iCheck2[size_t(n)] = iCheck2[size_t(n)]->Value() == QStringLiteral("1") ? 1 : 0;
            Check2_Changed(s, n);
        }
    for (int i = 0; i < 4; ++i)
        if (control == SSOption1[size_t(i)]) {
            // All four are read again because a click also turns off the other button of its pair,
            // and that one sends no clicked signal.
            for (int o = 0; o < 4; ++o)
                f.SSOption1[size_t(o)] = SSOption1[size_t(o)]->isChecked();
            StageOption_Clicked(s);
        }
    // The tick is not copied here. The rule works on the state, and showFields then sets the box
    // to the state's value, whatever the click left showing.
    if (control == SSCheck3)
        OdometerCheck_Clicked(s);
    for (int i = 0; i < 2; ++i) {
        if (control == ImText4[size_t(i)]) {
            // Stored with CR LF, so that the comparison in showFields finds the text equal and
            // leaves the cursor alone.
            f.ImText4[size_t(i)] = withCrLf(ImText4[size_t(i)]->toPlainText());
            if (!s.FormLoading)
                s.DataChanged = true;
        }
        if (control == imText1[size_t(i)]) {
            (i == 0 ? *x_.work : *x_.parts).searchTextChanged = true;
            // The changed flag for the master is set along with the text, so the two stay in step.
            s.searchText[size_t(i)] = imText1[size_t(i)]->text();
            if (!s.FormLoading)
                s.DataChanged = true;
        }
    }
    showFields();
}

// Runs after buildTabs, because the arrays it walks are filled there.
void SeibiForm::watchFocusColours()
{
    // Command buttons turn cyan while they hold the focus.
    auto* buttons = new ButtonFocusColour(this);
    for (QPushButton* b : SSCommand1)
        buttons->watch(b);
    buttons->watch(SSCommand2);
    for (QPushButton* b : SSCommand3)
        buttons->watch(b);
    for (QPushButton* b : SSCommand6)
        buttons->watch(b);
    for (QPushButton* b : SSCommand5)
        buttons->watch(b);
    // The search-box buttons first show whether their box is open; watched by the sheet last, so that
    // this colour is the one the button gets back.
    SSCommand5[0]->installEventFilter(this);
    // Of several event filters on one object, Qt calls the one installed last first, so the sheet
    // sets its colour before the focus colour comes into play.
    SSCommand5[2]->installEventFilter(this);
    // Tread and pad values turn cyan (the two mileages keep their colour), as do the search boxes.
    auto* numbers = new ButtonFocusColour(this, QPalette::Base);
    // Starts at 0 for simplicity; the null test skips the numbers that have no control.
    for (int n = 0; n < int(ImNumber1.size()); ++n)
        if (ImNumber1[size_t(n)] && n != 2 && n != 3)
            numbers->watch(ImNumber1[size_t(n)]);
    auto* searches = new ButtonFocusColour(this, QPalette::Base);
    for (ImText* box : imText1)
        searches->watch(box);
    // The lists show in their columns whether they hold the focus: pale cyan, grey otherwise.
    auto* lists = new ButtonFocusColour(this, QPalette::Base, QColor(192, 255, 255));
    for (QTableView* list : {TDBGrid1[0], TDBGrid1[1], TDBGrid2[0], TDBGrid2[1]}) {
        // Grey goes into the palette before the list is watched, so it is in place as the colour
        // without focus.
        QPalette p = list->palette();
        p.setColor(QPalette::Base, QColor(224, 224, 224));
        list->setPalette(p);
        lists->watch(list);
    }
}

// Serves the name boxes, the search boxes, the grids and the two search buttons. Returning true
// keeps the event from the control; what is not handled goes on to Screen.
bool SeibiForm::eventFilter(QObject* watched, QEvent* event)
{
    // Focus and key events can arrive while the tabs are still being filled; the rules must not
    // run on a half-built sheet.
    if (!setUp_)
        return Screen::eventFilter(watched, event);
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (focusIn || event->type() == QEvent::FocusOut) {
        for (int k = 0; k < 2; ++k)
            if (focusIn && watched == SSCommand5[size_t(2 * k)] && SSCommand5[size_t(2 * k)]->hasFocus()) {
                QPushButton* b = SSCommand5[size_t(2 * k)];
                QPalette p = b->palette();
                // While the box is open the button keeps the normal colour, and while it is closed
                // it turns to 255, 128, 128, so the colour tells what a press will do.
                p.setColor(QPalette::Button, x_.s.searchBoxOpen[size_t(k)]
                                                 ? QApplication::palette(b).color(QPalette::Button)
                                                 : QColor(255, 128, 128));
                b->setPalette(p);
            }
    }
    // Slots without a box are null and cannot match the watched object.
    for (int a = 1; a < kBoxArrays; ++a)
        for (int p = 0; p < kItemSlots; ++p)
            if (boxes[size_t(a)][size_t(p)] == watched) {
                // The sheet's rules run before the box handles the event itself; returning false
                // afterwards lets the box do its normal work, such as placing the cursor.
                nameBoxEvent(BoxArray(a), p, event);
                // The down arrow and Enter are the sheet's: the list opens, the focus moves.
                if (event->type() != QEvent::KeyPress)
                    return false;
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Other keys go through to the box and reach the state by its Change signal.
                return key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
            }
    for (int k = 0; k < 2; ++k) {
        if (watched == imText1[size_t(k)] && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            // Return only moves to the search button; the search starts when that button is
            // pressed.
            SSCommand5[size_t(2 * k + 1)]->setFocus();
            return true;
        }
        for (QTableView* grid : {TDBGrid1[size_t(k)], TDBGrid2[size_t(k)]}) {
            if (watched == grid && event->type() == QEvent::KeyPress) {
                gridKey(grid, static_cast<QKeyEvent*>(event));
                // gridKey first marks the event as ignored, so an accepted one means that it ran a
                // command or moved the focus, and the table must not act on it too.
                if (event->isAccepted())
                    return true;
            }
            // A right press starts a drag by remembering its list. With the lists locked nothing
            // is remembered, so the release finds no source and does nothing.
            if (watched == grid->viewport() && event->type() == QEvent::MouseButtonPress &&
                static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !Lists_Locked(x_.s))
                dragSource_ = grid;
            if (watched == grid->viewport() && event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && dragSource_) {
                // The pressed viewport holds the mouse until the release, so the event comes to
                // the source list; the widget under the pointer has to be looked up on the screen.
                QWidget* under =
                    QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                // The pointer may be over the viewport or over a header or scroll bar, hence the
                // test for an ancestor.
                for (QTableView* target : {TDBGrid1[0], TDBGrid1[1], TDBGrid2[0], TDBGrid2[1]})
                    if (under && (under == target->viewport() || target->isAncestorOf(under)))
                        gridDrop(dragSource_, target);
                // Cleared wherever the pointer was released, so that a later release cannot repeat
                // the drop.
                dragSource_ = nullptr;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

// Turns the events of a name box into the entry rules: the rule changes the state, and the labels
// and boxes are then shown from it.
void SeibiForm::nameBoxEvent(BoxArray array, int p, QEvent* event)
{
    SheetState& s = x_.s;
    switch (event->type()) {
    case QEvent::FocusIn:
        // A focus-in that arrives after a rule handed the focus on enters nothing and paints nothing.
        if (!boxes[size_t(array)][size_t(p)]->hasFocus())
            break;
        NameBox_GotFocus(s, array, p);
        showLabels();
        showBoxes();
        // A name box on a picture takes no mark from the earlier item, so the selection in the
        // marks is cleared.
        if (popup && Box_OnPicture(array))
            popup->Popup_Select(QString());
        // Qt gives the focus before it delivers the press that caused it. The property lets the
        // press handler know this first click; the timer clears it once the events in hand are
        // done, and is dropped if the box is deleted before that.
        boxes[size_t(array)][size_t(p)]->setProperty("justFocused", true);
        QTimer::singleShot(0, boxes[size_t(array)][size_t(p)],
                           [w = boxes[size_t(array)][size_t(p)]] { w->setProperty("justFocused", false); });
        break;
    case QEvent::FocusOut:
        // The rule sees the box as it is left, and may change its text or colour, so the boxes are
        // shown again.
        NameBox_LostFocus(s, array, p);
        showBoxes();
        break;
    case QEvent::MouseButtonPress: {
        // True for a click on a box that already had the focus and shows the selected colour. The
        // click that brings the focus counts as false even though focus-in has just coloured the
        // box.
        const bool decorated = !boxes[size_t(array)][size_t(p)]->property("justFocused").toBool() &&
                               s.box(array, p).colour == print::kColourSelected;
        applyOutcome(NameBoxFlow_Click(s, array, p, decorated, [this, array, p] { openNameList(array, p); }));
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down) {
            openNameList(array, p);
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The target is a slot in the same array; if it has no box, the focus stays where it
            // is.
            const int target = NameBox_EnterTarget(s, array, p);
            if (ImText* w = boxes[size_t(array)][size_t(target)])
                w->setFocus();
        }
        break;
    }
    default:
        break;
    }
}

// Lets the clerk pick a name from a code list. The list's place is worked out in twips on the
// screen, the picked name is written into the box by CodeField_Select, and tag and text are then
// taken over into the state.
void SeibiForm::openNameList(BoxArray array, int p)
{
    SheetState& s = x_.s;
    // Pixels on the screen; times 15 they become the twips the placing works in, so 100 pixels are
    // passed as 1500.
    const QPoint sheet = mapToGlobal(QPoint(0, 0));
    const QPoint tab = SSTab1->mapTo(this, QPoint(0, 0));
    const std::optional<PickList> placed =
        FreeItemListFlow_Place(s, p, sheet.x() * kTabTwips, sheet.y() * kTabTwips, tab.x() * kTabTwips,
                               tab.y() * kTabTwips, SSFrame2_10 && SSFrame2_10->isVisible());
    // No place means that there is no list to open for this slot; the box is left as it is.
    if (!placed)
        return;
    const PickList& list = *placed;
    ImText* w = boxes[size_t(array)][size_t(p)];
    // Boxes without a place of their own (two-wheelers) open their list below the box.
    const QPoint below = w->mapToGlobal(QPoint(0, w->height()));
    // A box whose lower edge is at 200 pixels opens its list at 200 * 15 = 3000 twips.
    const int x = list.placed ? list.x : below.x() * kTabTwips;
    const int y = list.placed ? list.y : below.y() * kTabTwips;
    // Without a choice, tag and text in the state stay as they were.
    if (!CodeField_Select(host().codeLists, x, y, list.title, list.table, list.currentCode, w))
        return;
    ItemBox& b = s.box(array, p);
    // The tag is taken over before the text rule below, so that NameBox_Changed finds the new code
    // in the state.
    b.tag = w->Tag();
    // Writing the text may already have run the box's Change handler, which stores it and calls
    // the rule. The texts are then equal, and the rule does not run a second time from here.
    if (b.text != w->text()) {
        b.text = w->text();
        NameBox_Changed(s, array, p);
    }
    showLabels();
    showBoxes();
}

// Keys of the four lists: in a selected list they delete, in a master they add, and Home moves
// between the two. Left and Right point the way the row moves, as the master stands at the right.
void SeibiForm::gridKey(QTableView* grid, QKeyEvent* event)
{
    // Set first, so that leaving by any path without a command tells eventFilter to let the table
    // have the key.
    event->ignore();
    if (Lists_Locked(x_.s))
        return;
    const int key = event->key();
    // Minus and plus count on the keypad only; the same signs on the main keys go to the table.
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    for (int k = 0; k < 2; ++k) {
        if (grid == TDBGrid1[size_t(k)]) {
            if ((key == Qt::Key_Minus && keypad) || key == Qt::Key_Right || key == Qt::Key_Delete ||
                key == Qt::Key_Return || key == Qt::Key_Enter) {
                event->accept();
                // Same command as the delete button: 0 for work, 2 for parts.
                SSCommand3_Click(2 * k);
            } else if (key == Qt::Key_Home) {
                event->accept();
                TDBGrid2[size_t(k)]->setFocus();
            }
        } else if (grid == TDBGrid2[size_t(k)]) {
            if ((key == Qt::Key_Plus && keypad) || key == Qt::Key_Left || key == Qt::Key_Insert ||
                key == Qt::Key_Return || key == Qt::Key_Enter) {
                event->accept();
                // Same command as the add button: 1 for work, 3 for parts.
                SSCommand3_Click(2 * k + 1);
            } else if (key == Qt::Key_Home) {
                event->accept();
                TDBGrid1[size_t(k)]->setFocus();
            }
        }
    }
}

// A drop counts between a master and its own selected list; any other pair, such as work onto
// parts or a list onto itself, does nothing. No row is handed over: the command takes the current
// row, as the buttons do.
void SeibiForm::gridDrop(QTableView* from, QTableView* to)
{
    for (int k = 0; k < 2; ++k) {
        if (from == TDBGrid2[size_t(k)] && to == TDBGrid1[size_t(k)])
            SSCommand3_Click(2 * k + 1);
        else if (from == TDBGrid1[size_t(k)] && to == TDBGrid2[size_t(k)])
            SSCommand3_Click(2 * k);
    }
}

} // namespace lm::seibi
