#include "jobs/board/ui/ProgressForm.h"
#include "jobs/board/ui/ProgressForm_parts.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "controls/button_focus.h"
#include "jobs/board/board_activate.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_print.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lm::jobs
{

namespace
{

constexpr int kHeaderTop = 30, kHeaderHeight = 1365; // design place of the header panels (twips)
constexpr int kHeaderButtonTop = 510;                // the panels' top below the online-certificate button

// Design captions and descriptions of the header panels 0 to 20.
struct PanelDesign {
    const char16_t* caption;
    const char16_t* tag;
};
const PanelDesign kPanels[21] = {
    {u"識別灯種", u"初度登録から自動識別した灯種です！正しいとは限りません！"},
    {u"車両登録番号", u""},
    {u"同一性入力", u"車検証記載事項等の入力／更新をします。"},
    {u"装備入力　", u"車両装備入力を行います。"},
    {u"", u"車両装備ﾃﾞｰﾀをﾊﾝﾄﾞﾍﾙﾄﾞへ転送します。"},
    {u"", u"指示の入力を行い指示書を印刷します。"},
    {u"", u"交換部品の入力を行います。"},
    {u"", u"目視項目の入力を行います。(入検目視実施後)"},
    {u"", u"整備結果の入力を行います。(入検目視実施後)"},
    {u"完検測定　", u"検査機器による検査を予約します。"},
    {u"測定キ\uE6DB　", u"測定キー入力を行います。"},
    {u"", u"車検証記載事項や入検目視を記録簿に印字します。"},
    {u"", u""},
    {u"", u"重量税納付書の印刷を行います。"},
    {u"", u"検査申請書の印刷を行います。"},
    {u"", u"自賠責保険書の印刷を行います。"},
    {u"", u"保安基準適合書の印刷を行います。"},
    {u"", u"愛車診断書の印刷を行います。"},
    {u"表示①", u"右クリックすると作業進捗表示方法の設定が表示されます。"},
    {u"検査灯種", u"ヘッドライトテスターで検査した灯種です！"},
    {u"表示②", u"右クリックすると作業進捗表示方法の設定が表示されます。"},
};

struct ButtonDesign {
    const char16_t* caption;
    const char16_t* picture;
};
const ButtonDesign kButtons[12] = {
    {u" 新規", u"/登録.gif"},
    {u" 削除", u"/削除.gif"},
    {u" 予約", u""},
    {u"計測画面", u""},
    {u" 検索", u"/検索.gif"},
    {u" 要求", u"/LAN.gif"},
    {u" 一覧", u"/印刷.gif"},
    {u"フラグ", u""},
    {u" ｽｷｬﾝ", u"/Scanner1.gif"},
    {u" オンライン保適証", u"/IE.gif"},
    {u"TECSET", u""},
    {u" 諸元", u""},
};

const char16_t* kLampCaptions[8] = {u"LINE", u"CD", u"SD", u"RD", u"DTR", u"DSR", u"RTS", u"CTS"};

// A header panel: its caption wraps inside the size the layout gives it. Once that size is fixed in both
// directions the layout takes it as it stands, so the panel does not measure its wrapped caption for
// hints the layout bounds to that size anyway (a wrapped text is laid out again at every measure).
class HeaderPanel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return fixed() ? minimumSize() : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return fixed() ? minimumSize() : QLabel::minimumSizeHint(); }
    bool hasHeightForWidth() const override
    {
        return minimumHeight() != maximumHeight() && QLabel::hasHeightForWidth();
    }

private:
    bool fixed() const { return minimumSize() == maximumSize(); }
};

} // namespace

void Board_SetPicture(QPushButton* b, const QString& file)
{
    const QString path = Picture_Path(settings::paths().BmpDir, file);
    if (!path.isEmpty())
        b->setIcon(QIcon(path));
}

void Board_SetColour(QWidget* w, const QColor& back, const QColor& fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    if (fore.isValid())
        p.setColor(QPalette::WindowText, fore);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

// ---- Grid data source -------------------------------------------------------------------------------

BoardModel::BoardModel(const BoardTable& table, const int& dispType, QObject* parent)
    : QAbstractTableModel(parent), table_(table), dispType_(dispType)
{
}

int BoardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownRows_;
}

int BoardModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kBoardCells;
}

QVariant BoardModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        const int c = index.column();
        return (c >= 2 && c <= 17) || centred[size_t(c)] ? QVariant(Qt::AlignCenter) : QVariant();
    }
    if (role == Qt::BackgroundRole) {
        const QColor& back = columnBack[size_t(index.column())];
        return back.isValid() ? QVariant(back) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    const QVariant v = Row_CellValue(table_, Row_MakeBookmark(index.row()), index.column(), dispType_);
    if (index.column() == 0)
        return index.row() == starRow ? QStringLiteral("*") : vb::Format(v, QStringLiteral("##0"));
    return v.toString();
}

QVariant BoardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section == 0)
        return QStringLiteral("No");
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags BoardModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList BoardModel::mimeTypes() const
{
    return {kBoardControlMime};
}

QMimeData* BoardModel::mimeData(const QModelIndexList& indexes) const
{
    (void)indexes;
    auto* data = new QMimeData;
    data->setData(kBoardControlMime, QByteArrayLiteral("TDBGrid1"));
    return data;
}

void BoardModel::reread()
{
    // Only a change of the row count resets the view; otherwise the cells are read again in place, so
    // the view keeps its scroll position, its current cell and the cell a click is pressing.
    if (shownRows_ != table_.rowCount) {
        beginResetModel();
        shownRows_ = table_.rowCount;
        endResetModel();
    } else if (shownRows_ > 0) {
        Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, kBoardCells - 1));
    }
}

// ---- Controls and their layout -----------------------------------------------------------------------

void ProgressForm::buildControls()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(2);
    auto* headers = new QHBoxLayout;
    headers->setSpacing(0);
    for (int i = 0; i < 21; ++i) {
        auto* p = new HeaderPanel(QString::fromUtf16(kPanels[i].caption), this);
        p->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        p->setProperty("Tag", QString::fromUtf16(kPanels[i].tag));
        p->setToolTip(i >= 18 ? QString::fromUtf16(kPanels[i].tag) : QString());
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        p->setAlignment(Qt::AlignCenter);
        p->setWordWrap(true);
        p->setFixedHeight(kHeaderHeight / kBoardTwipsPerPixel);
        p->installEventFilter(this);
        SSPanel1[size_t(i)] = p;
    }
    // Header panels in the order of the grid's columns; the lamp-type panels over columns 26 and 27.
    // Panels 18 and 20 stand in a block of their own: the online-certificate button takes the room above
    // them that they leave when it is shown.
    headerTail_ = new QGridLayout;
    headerTail_->setContentsMargins(0, 0, 0, 0);
    headerTail_->setSpacing(0);
    headerTail_->addWidget(SSPanel1[18], 1, 0, Qt::AlignBottom);
    headerTail_->addWidget(SSPanel1[20], 1, 1, Qt::AlignBottom);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        headers->addWidget(SSPanel1[size_t(i)], 0, Qt::AlignTop);
    headers->addLayout(headerTail_);
    for (int i : {0, 19})
        headers->addWidget(SSPanel1[size_t(i)], 0, Qt::AlignTop);
    headers->addStretch();
    top->addLayout(headers);
    model_ = new BoardModel(snap_.table, snap_.DispType, this);
    TDBGrid1 = new QTableView(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    // The headers are hidden before the model comes: a shown header measures every section's caption
    // in bold when the columns arrive.
    TDBGrid1->horizontalHeader()->setVisible(false);
    TDBGrid1->verticalHeader()->setVisible(false);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(22);
    TDBGrid1->setModel(model_);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setWordWrap(false);
    TDBGrid1->installEventFilter(this);
    // A row dragged onto the delete button deletes its job.
    TDBGrid1->setDragEnabled(true);
    TDBGrid1->setDragDropMode(QAbstractItemView::DragOnly);
    connect(TDBGrid1, &QTableView::clicked, this, [this] { TDBGrid1_Click(); });
    // A double-click is taken from the cells themselves: the click before it re-reads the rows, which
    // makes the view forget the cell pressed first and drop its own double-click signal.
    TDBGrid1->viewport()->installEventFilter(this);
    top->addWidget(TDBGrid1, 1);
    auto* info = new QHBoxLayout;
    SSPanel3 = new QLabel(this);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->setToolTip(QStringLiteral("選択された作業内容が表示されます。"));
    SSPanel3->setFrameShape(QFrame::Panel);
    SSPanel3->setMinimumHeight(22);
    SSPanel3->installEventFilter(this);
    info->addWidget(SSPanel3, 1);
    for (int i = 2; i <= 17; ++i) {
        auto* l = new QLabel(QString::fromUtf16(kLampCaptions[(i - 2) % 8]), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        Label1[size_t(i)] = l;
        info->addWidget(l);
    }
    Label1[10]->setText(QStringLiteral("HHC"));
    top->addLayout(info);
    SSPanel2 = new QLabel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setToolTip(QStringLiteral("選択された作業の記号凡例が表示されます。"));
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->installEventFilter(this);
    top->addWidget(SSPanel2);
    auto* buttons = new QHBoxLayout;
    buttonRow_ = buttons;
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 12; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(kButtons[i].caption), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
            SSCommand1_Click(i, m & Qt::ControlModifier, m & Qt::ShiftModifier);
        });
        SSCommand1[size_t(i)] = b;
        focusColour->watch(b);
        if (i == 9)
            headerTail_->addWidget(b, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
        else
            buttons->addWidget(b);
    }
    SSCommand1[9]->setFixedHeight((kHeaderButtonTop - kHeaderTop) / kBoardTwipsPerPixel);
    SSCommand1[1]->setAcceptDrops(true);
    SSCommand1[1]->installEventFilter(this);
    SSCommand1[3]->setToolTip(QStringLiteral("計測画面に移行します"));
    SSCommand1[5]->setToolTip(
        QStringLiteral("外部接続コンピュータからデータの取込み及び取込みデータの車両選択を行ないます。"));
    SSCommand1[7]->setToolTip(QStringLiteral("進捗フラグや合否フラグを編集できます"));
    SSCommand1[8]->setToolTip(QStringLiteral("自動車検査証をスキャナで読み取るツールを起動します｡"));
    SSCommand1[9]->setToolTip(QStringLiteral("継続検査OSS保適証サービス"));
    for (int i : {3, 5, 7, 8, 9, 10, 11})
        SSCommand1[size_t(i)]->setVisible(false);
    buttons->addStretch();
    top->addLayout(buttons);
    // The panels take the design's widths at once, as the layout of the first activation will set them.
    applyLayout();
}

void ProgressForm::applyLayout()
{
    for (int c = 0; c < kBoardCells; ++c) {
        model_->centred[size_t(c)] = snap_.layout.colCentred[size_t(c)];
        TDBGrid1->setColumnHidden(c, !snap_.layout.colVisible[size_t(c)]);
        TDBGrid1->setColumnWidth(c, snap_.layout.colWidth[size_t(c)] / kBoardTwipsPerPixel);
    }
    SSPanel1[18]->setText(snap_.layout.panel18Caption);
    SSPanel1[20]->setText(snap_.layout.panel20Caption);
    SSPanel1[18]->setFixedWidth(snap_.layout.panel18Width / kBoardTwipsPerPixel);
    SSPanel1[20]->setFixedWidth(snap_.layout.panel20Width / kBoardTwipsPerPixel);
    SSPanel1[0]->setVisible(snap_.layout.panel0Visible);
    SSPanel1[19]->setVisible(snap_.layout.panel19Visible);
    for (int i = 1; i <= 17; ++i)
        SSPanel1[size_t(i)]->setFixedWidth(snap_.layout.colWidth[size_t(i)] / kBoardTwipsPerPixel);
    SSPanel1[1]->setFixedWidth((snap_.layout.colWidth[0] + snap_.layout.colWidth[1]) / kBoardTwipsPerPixel);
    SSPanel1[0]->setFixedWidth(snap_.layout.colWidth[26] / kBoardTwipsPerPixel);
    SSPanel1[19]->setFixedWidth(snap_.layout.colWidth[27] / kBoardTwipsPerPixel);
    SSCommand1[9]->setFixedWidth(snap_.layout.button9Width / kBoardTwipsPerPixel);
}

void ProgressForm::applyMenuSet()
{
    const MenuSetPlan plan = Menu_SetPlan(snap_.settings, snap_.settings.BoardReserveButton == 1 ? 0 : 1);
    if (boardHost().setMenu)
        for (const MenuChange& m : plan.menus) {
            const QString separator = Menu_SeparatorAction(m.item);
            if (m.item.contains(QStringLiteral("Sepa")) && separator.isEmpty())
                continue; // a separator our menus do not draw
            boardHost().setMenu(separator.isEmpty() ? m.item : separator, m.visible, m.enabled, m.caption);
        }
    // Panels 18 and 20 make room above them for the online-certificate button; their lower edge stays.
    for (int i : {18, 20})
        SSPanel1[size_t(i)]->setFixedHeight(plan.headerHeight / kBoardTwipsPerPixel);
    headerTail_->setRowMinimumHeight(0, (plan.headerTop - kHeaderTop) / kBoardTwipsPerPixel);
    for (int i = 0; i < 18; ++i)
        if (plan.panelCaptionSet[size_t(i)])
            SSPanel1[size_t(i)]->setText(plan.panelCaption[size_t(i)]);
    SSPanel1[12]->setProperty("Tag", plan.panel12Tag);
    SSCommand1[2]->setText(plan.button2Caption);
    SSCommand1[2]->setToolTip(plan.button2Tip);
    Board_SetPicture(SSCommand1[2], plan.button2Picture);
    SSCommand1[9]->setVisible(plan.button9Visible);
    if (plan.holidaySet && boardHost().Holiday_Set)
        boardHost().Holiday_Set();
}

void ProgressForm::layoutByConfiguration()
{
    const BoardSettings& s = snap_.settings;
    auto menu = [this](const QString& item, int visible, int enabled) {
        if (boardHost().setMenu)
            boardHost().setMenu(item, visible, enabled, QString());
    };
    const ConfigLayout l = Board_ConfigLayoutHere(s);
    menu(QStringLiteral("mnuOpt_H"), l.optionsMenu, -1);
    menu(QStringLiteral("mnuMst_B"), l.addressMenuVisible, l.addressMenuEnabled);
    menu(QStringLiteral("mnuInput_J"), l.lineInputMenu, -1);
    SSCommand1[3]->setVisible(l.lineButton);
    SSCommand1[3]->setEnabled(l.lineButton);
    for (int i = 2; i <= 17; ++i)
        Label1[size_t(i)]->setVisible(l.lamps);
    SSCommand1[5]->setVisible(l.requestButton);
    SSCommand1[8]->setVisible(l.scannerButton);
    SSCommand1[8]->setEnabled(l.scannerButton);
    buttonRow_->removeWidget(SSCommand1[8]);
    buttonRow_->insertWidget(buttonRow_->indexOf(SSCommand1[l.scannerInRequestPlace ? 5 : 10]),
                             SSCommand1[8]);
    if (!l.flagTool) {
        SSCommand1[7]->setVisible(false);
        SSCommand1[7]->setEnabled(false);
        return;
    }
    // Debug mode: the flag tool of the first drive that holds it; without one the button keeps its state.
    snap_.FlagToolDir = FlagTool_Dir([](const QString& path) { return cfgpath::exists(path); });
    if (!snap_.FlagToolDir.isEmpty()) {
        SSCommand1[7]->setEnabled(true);
        SSCommand1[7]->setVisible(true);
    }
}

void ProgressForm::setLamps()
{
    const LampRows rows = Lamp_Rows(snap_.settings);
    Label1[2]->setText(rows.row1Caption);
    Label1[10]->setText(rows.row2Caption);
    for (int row = 0; row < 2; ++row) {
        const int base = row == 0 ? 2 : 10;
        const bool enabled = row == 0 ? rows.row1Enabled : rows.row2Enabled;
        for (int i = base; i < base + 8; ++i)
            Label1[size_t(i)]->setEnabled(enabled);
        if (!enabled)
            continue;
        // The signal lamps: carrier detect, DTR, DSR, RTS, CTS (the line's SD and RD lamps are lit by
        // the serial handlers while data moves). Without a port link every lamp stays off.
        const std::array<bool, 5> on =
            boardHost().portSignals ? boardHost().portSignals(row + 1) : std::array<bool, 5>{};
        const int lampsOf[5] = {base + 1, base + 4, base + 5, base + 6, base + 7};
        for (int k = 0; k < 5; ++k) {
            const LampColours c = lampColours(on[size_t(k)]);
            Board_SetColour(Label1[size_t(lampsOf[k])], QColor::fromRgb(c.back), QColor::fromRgb(c.fore));
        }
    }
}

void ProgressForm::Lamp_Show(int label, LampState state)
{
    const LampSignal signal = state == LampState::Idle ? LampSignal::Idle
                              : state == LampState::On ? LampSignal::On
                                                       : LampSignal::Off;
    const QPalette& palette = QApplication::palette();
    const LampColours face{palette.color(QPalette::Button).rgb(), palette.color(QPalette::ButtonText).rgb()};
    if (const std::optional<LampColours> c =
            Lamp_Colours(label, signal, face, [&](int i) { return Label1[size_t(i)]->isEnabled(); }))
        Board_SetColour(Label1[size_t(label)], QColor::fromRgb(c->back), QColor::fromRgb(c->fore));
}

void ProgressForm::setPictures()
{
    for (int i = 0; i < 12; ++i)
        if (i != 8)
            Board_SetPicture(SSCommand1[size_t(i)], QString::fromUtf16(kButtons[i].picture));
    Board_SetPicture(SSCommand1[8], QStringLiteral("/Scanner1.gif"));
}

} // namespace lm::jobs
