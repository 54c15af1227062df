#include "jobs/board/ui/ProgressForm.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "controls/button_focus.h"
#include "jobs/board/board_activate.h"
#include "jobs/board/board_captions.h"
#include "jobs/board/board_checks.h"
#include "jobs/board/board_events.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_print.h"
#include "jobs/board/job_delete.h"
#include "lmstool/code_list.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/wheelbase_master.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lm::jobs
{

namespace
{

constexpr int kTwipsPerPixel = 15;
constexpr int kHeaderTop = 30, kHeaderHeight = 1365; // design place of the header panels (twips)
constexpr int kHeaderButtonTop = 510;                // the panels' top below the online-certificate button
const QString kControlMime = QStringLiteral("application/x-lumesta-control");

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

void setPicture(QPushButton* b, const QString& file)
{
    const QString path = Picture_Path(settings::paths().BmpDir, file);
    if (!path.isEmpty())
        b->setIcon(QIcon(path)); // a missing picture leaves the caption alone
}

void setColour(QWidget* w, const QColor& back, const QColor& fore = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    if (fore.isValid())
        p.setColor(QPalette::WindowText, fore);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

} // namespace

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
    return {kControlMime};
}

QMimeData* BoardModel::mimeData(const QModelIndexList& indexes) const
{
    (void)indexes;
    auto* data = new QMimeData;
    data->setData(kControlMime, QByteArrayLiteral("TDBGrid1"));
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

// ---- Form ---------------------------------------------------------------------------------------------

ProgressForm::ProgressForm() : BoardScreen(ScreenId::ProgressForm)
{
    setWindowTitle(QStringLiteral("作業進捗"));
    keepBoard = true;
    buildControls();
    Timer1.setInterval(10000);
    Timer2.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &ProgressForm::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &ProgressForm::Timer2_Timer);
    BoardCaption_Answer(this, [this](int step) { return panel1(step) ? panel1(step)->text() : QString(); });
}

ProgressForm::~ProgressForm()
{
    BoardCaption_Withdraw(this);
    // A board closed while it shows a job: the next one returns to it. A board hidden for a work screen
    // remembered its job then, and the work screen may have named another one since (a new job).
    if (!jobRemembered_)
        rememberJob();
}

void ProgressForm::rememberJob()
{
    const int r = currentRow();
    if (r >= 0 && r < table_.rowCount)
        boardShared().LastCarId = BoardRow_CarId(table_.rows[size_t(r)]);
}

void ProgressForm::buildControls()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(2);
    auto* headers = new QHBoxLayout;
    headers->setSpacing(0);
    for (int i = 0; i < 21; ++i) {
        auto* p = new QLabel(QString::fromUtf16(kPanels[i].caption), this);
        p->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        p->setProperty("Tag", QString::fromUtf16(kPanels[i].tag));
        p->setToolTip(i >= 18 ? QString::fromUtf16(kPanels[i].tag) : QString());
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        p->setAlignment(Qt::AlignCenter);
        p->setWordWrap(true);
        p->setFixedHeight(kHeaderHeight / kTwipsPerPixel);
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
    model_ = new BoardModel(table_, DispType, this);
    TDBGrid1 = new QTableView(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setModel(model_);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->horizontalHeader()->setVisible(false);
    TDBGrid1->verticalHeader()->setVisible(false);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(22);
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
    SSCommand1[9]->setFixedHeight((kHeaderButtonTop - kHeaderTop) / kTwipsPerPixel);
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
}

int ProgressForm::windowState() const
{
    return boardHost().windowState ? boardHost().windowState() : 0;
}

void ProgressForm::hostMenuEnable(bool enabled, bool showPanel, bool keepBoardOpen)
{
    if (boardHost().menuEnable)
        boardHost().menuEnable(enabled, showPanel, keepBoardOpen);
}

void ProgressForm::runMenu(const QString& item)
{
    if (boardHost().runCommand)
        boardHost().runCommand(item);
}

void ProgressForm::Form_Load()
{
    // The board is the home screen: loading it leaves the menus on.
    hostMenuEnable(true, false, true);
    for (int i = 0; i < 12; ++i)
        if (i != 8)
            setPicture(SSCommand1[size_t(i)], QString::fromUtf16(kButtons[i].picture));
    setPicture(SSCommand1[8], QStringLiteral("/Scanner1.gif"));
    // The selected-work panel's picture sits in the room its caption leaves at the start.
    if (const QString info = Picture_Path(settings::paths().BmpDir, QStringLiteral("/情報G.gif"));
        !info.isEmpty()) {
        auto* picture = new QLabel(SSPanel3);
        picture->setObjectName(QStringLiteral("SSPanel3_picture"));
        picture->setPixmap(QPixmap(info).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setGeometry(4, 1, 20, 20);
    }
    BoardFirstActivate = true;
    StickerAskArmed = true;
    Oss_RunPending(boardShared(), settings_.IssuerOtherPc);
}

void ProgressForm::hideEvent(QHideEvent* event)
{
    // A work screen opens over the hidden board, which is closed and loaded anew once the screen has
    // gone: the job selected now is the one to return to.
    BoardScreen::hideEvent(event);
    rememberJob();
    jobRemembered_ = true;
}

void ProgressForm::showEvent(QShowEvent* event)
{
    jobRemembered_ = false;
    BoardScreen::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void ProgressForm::Form_Activate()
{
    if (activating_)
        return;
    activating_ = true;
    ++refreshCount_;
    Timer1.stop();
    Timer2.stop();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    runState().InputMode[1] = 0;
    boardShared().DoitLinkSkip = false;
    boardShared().SeibiUnsaved = false;
    if (BoardFirstActivate) {
        settings_ = boardSettings();
        runState().WorkAbort = false;
        PrevWorkItem = SelWorkItem = 2;
        SortType =
            registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("SortType"), QStringLiteral("0"))
                .toInt();
        SortSeq =
            registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("SortSeq"), QStringLiteral("0"))
                .toInt();
        DispType =
            registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DispType"), QStringLiteral("0"))
                .toInt();
        // The grid starts with 25 blank rows; the row reload below (in the normal window state) fills it.
        table_.rowCount = 25;
        rereadGrid();
        BoardSelRow = 0;
        returnTo_ = boardShared().LastCarId;
        // The mail is fetched once the board is built, so that its notice stands over a whole board.
        firstMailFetch_ = settings_.mailReserveOn();
        applyMenuSet();
        for (int i : Board_UntitledPanels(view().panelCaption))
            SSPanel1[size_t(i)]->setProperty("Tag", QString());
        DispSet(DispType);
        BoardFirstActivate = false;
    }
    const ActivatePlan plan = Board_ActivatePlan(settings_, windowState());
    if (plan.normal) {
        placeInMainWindow();
        layoutByConfiguration();
        lastTakenIn_ = boardHost().Line_FileWatch ? boardHost().Line_FileWatch() : 0;
        const std::function<void()>& receive =
            plan.receive == HandheldReceive::All ? boardHost().ECRB_ReceiveAll : boardHost().Hhc_RecvFilesRun;
        if (receive)
            receive();
        SSCommand1[10]->setVisible(plan.scannerButton);
        if (plan.reserveResend && boardHost().Line_ReserveResend)
            boardHost().Line_ReserveResend();
        Grid_Update();
        BoardSelRow = Board_ReturnRow(rowCarIds(), returnTo_, BoardSelRow);
        returnTo_.clear();
        selectRow(BoardSelRow);
        Mark_Set();
        BoardShared& shared = boardShared();
        if (shared.SavedPosSet) {
            shared.SavedPosSet = false;
            restoreSavedPosition(shared);
            TDBGrid1_Click();
        }
        focusGrid();
        if (!Check_TallyPeriod(settings_)) {
            activating_ = false;
            return;
        }
    }
    if (Check_PasswordNotice(boardShared().PwdReminded))
        rereadGrid();
    if (Check_Sticker(StickerUnconfirmed, StickerAskArmed)) {
        Grid_Update();
    }
    rereadGrid();
    if (Check_WeightTax(settings_)) {
        activating_ = false;
        return;
    }
    setLamps();
    if (firstMailFetch_) {
        firstMailFetch_ = false;
        if (boardHost().MailReserve_Fetch)
            boardHost().MailReserve_Fetch();
    }
    if (boardHost().timer4On)
        boardHost().timer4On();
    setTimers();
    RefreshTicks = 1;
    MailTicks = 1;
    activating_ = false;
}

void ProgressForm::placeInMainWindow()
{
    // The board fills the main window's client area from its top-left corner.
    QWidget* sub = parentWidget();
    QWidget* area = sub ? sub->parentWidget() : nullptr;
    if (sub && area && sub->inherits("QMdiSubWindow")) {
        sub->move(0, 0);
        sub->resize(area->size());
    }
}

void ProgressForm::setTimers()
{
    const TimerPlan plan = Board_TimerPlan(settings_);
    setTimerEnabled(1, plan.timer1);
    setTimerEnabled(2, plan.timer2);
}

QStringList ProgressForm::rowCarIds() const
{
    QStringList ids;
    for (int r = 0; r < table_.rowCount; ++r)
        ids << BoardRow_CarId(table_.rows[size_t(r)]);
    return ids;
}

void ProgressForm::Form_Deactivate()
{
    StickerAskArmed = true;
}

void ProgressForm::Timer1_Timer()
{
    if (windowState() != 0)
        return;
    Timer2.hold();
    const TickStep mail = Board_MailTick(settings_, MailTicks);
    if (mail.due) {
        Timer1.stop();
        if (boardHost().MailReserve_Fetch)
            boardHost().MailReserve_Fetch();
        Timer1.start();
    }
    MailTicks = mail.ticks;
    const TickStep refresh = Board_RefreshTick(settings_, RefreshTicks);
    RefreshTicks = refresh.ticks;
    if (refresh.due)
        Form_Activate();
    Timer2.release();
}

void ProgressForm::Timer2_Timer()
{
    if (windowState() != 0)
        return;
    Timer1.hold();
    // The line folders are shared with other terminals: this terminal takes the folders no other one
    // holds for the length of the pass and leaves a folder held by another alone.
    MarkerState& markers = markerState();
    AccessProhibit_Check(markers);
    const settings::SysIniSettings& sys = settings::sysIni();
    const auto watch = [&] {
        return LineWatch{{sys.Line1_SharedDir, sys.Line2_SharedDir},
                         markers.LineHeldByOther,
                         markers.ProhibitFileMissing,
                         settings::paths().LineTempRecvDir};
    };
    if (Board_MarkersDue(watch()))
        AccessProhibit_Write(markers);
    for (int pass = 0; pass < kLinePassesMax; ++pass) {
        if (!Board_LineFilesWaiting(watch(), boardHost().Line_FileCount))
            break;
        Form_Activate();
        if (!Board_LinePassAgain(lastTakenIn_))
            break;
        AccessProhibit_Refresh(markers); // a long run of passes keeps the markers young
    }
    AccessProhibit_Remove(markers);
    Timer1.release();
}

bool ProgressForm::timerEnabled(int timer) const
{
    return timer == 1 ? Timer1.isActive() : Timer2.isActive();
}

void ProgressForm::setTimerEnabled(int timer, bool enabled)
{
    BoardTimer& t = timer == 1 ? Timer1 : Timer2;
    if (enabled)
        t.start();
    else
        t.stop();
}

void ProgressForm::Lamp_Show(int label, LampState state)
{
    const LampSignal signal = state == LampState::Idle ? LampSignal::Idle
                              : state == LampState::On ? LampSignal::On
                                                       : LampSignal::Off;
    const LampPaint p = Lamp_Paint(label, signal, [&](int i) { return Label1[size_t(i)]->isEnabled(); });
    QLabel* l = p.kind == LampPaint::Kind::Leave ? nullptr : Label1[size_t(label)];
    if (p.kind == LampPaint::Kind::Face) {
        const QPalette& face = QApplication::palette();
        setColour(l, face.color(QPalette::Button), face.color(QPalette::ButtonText));
    } else if (p.kind == LampPaint::Kind::Signal) {
        setColour(l, QColor::fromRgb(p.colours.back), QColor::fromRgb(p.colours.fore));
    }
}

void ProgressForm::Form_KeyDown(int keyCode, bool ctrl, bool shift)
{
    applyKey(Board_KeyDown(keyCode, ctrl, shift));
}

void ProgressForm::Form_KeyPress(int keyAscii)
{
    if (keyAscii != 32)
        return;
    const SpacePlan p = Board_SpacePlan(settings_, windowState());
    if (p.refreshTicks)
        RefreshTicks = *p.refreshTicks;
    if (p.activate)
        Form_Activate();
    if (p.mailTicks)
        MailTicks = *p.mailTicks;
    Timer1_Timer();
}

void ProgressForm::applyKey(const BoardKeyRequest& r)
{
    if (r.command >= 0)
        SSCommand1_Click(r.command, r.ctrl, r.shift);
    if (r.unloadMain && boardHost().unloadMain)
        boardHost().unloadMain();
    if (r.space)
        Form_KeyPress(32);
    if (r.openItem >= 0) {
        const int row = currentRow();
        Form_Activate();
        selectRow(row);
        SSPanel1_DblClick(r.openItem);
    }
}

BoardView ProgressForm::view() const
{
    BoardView v;
    v.rowCount = table_.rowCount;
    const QModelIndex at = TDBGrid1->currentIndex();
    v.currentRow = at.isValid() ? at.row() : -1;
    v.currentColumn = at.isValid() ? at.column() : -1;
    v.currentReg = v.currentRow >= 0 && v.currentRow < table_.rowCount
                       ? table_.rows[size_t(v.currentRow)][1].toString()
                       : QString();
    for (size_t i = 0; i < SSPanel1.size(); ++i) {
        v.panelCaption[i] = SSPanel1[i]->text();
        v.panelTag[i] = SSPanel1[i]->property("Tag").toString();
    }
    return v;
}

void ProgressForm::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(event->key(), event->modifiers() & Qt::ControlModifier,
                 event->modifiers() & Qt::ShiftModifier);
    if (event->key() == Qt::Key_Space)
        Form_KeyPress(32);
}

void ProgressForm::mousePressEvent(QMouseEvent* event)
{
    BoardScreen::mousePressEvent(event);
    Form_Activate();
}

bool ProgressForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TDBGrid1->viewport()) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = TDBGrid1->indexAt(m->position().toPoint());
        if (m->button() != Qt::LeftButton || !cell.isValid())
            return false;
        TDBGrid1->setCurrentIndex(cell);
        TDBGrid1_DblClick();
        return true;
    }
    if (watched == TDBGrid1) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            const BoardKeyRequest r = Grid_KeyDown(view(), k->key(), k->modifiers() & Qt::ControlModifier,
                                                   k->modifiers() & Qt::ShiftModifier);
            applyKey(r);
            if (r.used)
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            TDBGrid1_KeyUp(static_cast<QKeyEvent*>(event)->key());
        } else if (event->type() == QEvent::FocusOut) {
            Form_Deactivate();
        }
        return false;
    }
    for (int i = 0; i < 21; ++i) {
        if (watched != SSPanel1[size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            Form_Activate();
            if (m->button() == Qt::RightButton && boardHost().popupProgressMenu)
                boardHost().popupProgressMenu(m->globalPosition().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            SSPanel1_Click(i);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            SSPanel1_DblClick(i);
        }
        return false;
    }
    if (watched == SSCommand1[1]) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* d = static_cast<QDragMoveEvent*>(event);
            if (d->mimeData()->hasFormat(kControlMime)) {
                d->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(event);
            if (d->mimeData()->hasFormat(kControlMime)) {
                d->acceptProposedAction();
                const Qt::KeyboardModifiers m = d->modifiers();
                SSCommand1_DragDrop(1, QString::fromUtf8(d->mimeData()->data(kControlMime)),
                                    m & Qt::ControlModifier, m & Qt::ShiftModifier);
                return true;
            }
        }
        return false;
    }
    if ((watched == SSPanel2 || watched == SSPanel3) && event->type() == QEvent::MouseButtonPress)
        Form_Activate();
    return false;
}

// ---- Rows, columns and selection --------------------------------------------------------------------

void ProgressForm::Grid_Update()
{
    GridLoadInput in{SortType, SortSeq, DispType};
    const GridLoadOutcome out = Grid_Load(table_, in, settings_);
    if (out.endProgram) {
        if (boardHost().unloadMain)
            boardHost().unloadMain();
        return;
    }
    if (!out.loaded)
        return;
    StickerUnconfirmed = out.stickerUnconfirmed;
    if (settings_.LineDouble == 1)
        setWindowTitle(out.caption);
    rereadGrid();
}

void ProgressForm::DispSet(int value)
{
    DispType = value;
    DispSet_Layout(layout_, value, BoardFirstActivate, SSCommand1[9]->isVisibleTo(this),
                   settings_.UserVariantA);
    applyLayout();
}

void ProgressForm::applyLayout()
{
    for (int c = 0; c < kBoardCells; ++c) {
        model_->centred[size_t(c)] = layout_.colCentred[size_t(c)];
        TDBGrid1->setColumnHidden(c, !layout_.colVisible[size_t(c)]);
        TDBGrid1->setColumnWidth(c, layout_.colWidth[size_t(c)] / kTwipsPerPixel);
    }
    SSPanel1[18]->setText(layout_.panel18Caption);
    SSPanel1[20]->setText(layout_.panel20Caption);
    SSPanel1[18]->setFixedWidth(layout_.panel18Width / kTwipsPerPixel);
    SSPanel1[20]->setFixedWidth(layout_.panel20Width / kTwipsPerPixel);
    SSPanel1[0]->setVisible(layout_.panel0Visible);
    SSPanel1[19]->setVisible(layout_.panel19Visible);
    for (int i = 1; i <= 17; ++i)
        SSPanel1[size_t(i)]->setFixedWidth(layout_.colWidth[size_t(i)] / kTwipsPerPixel);
    SSPanel1[1]->setFixedWidth((layout_.colWidth[0] + layout_.colWidth[1]) / kTwipsPerPixel);
    SSPanel1[0]->setFixedWidth(layout_.colWidth[26] / kTwipsPerPixel);
    SSPanel1[19]->setFixedWidth(layout_.colWidth[27] / kTwipsPerPixel);
    SSCommand1[9]->setFixedWidth(layout_.button9Width / kTwipsPerPixel);
}

void ProgressForm::applyMenuSet()
{
    const MenuSetPlan plan = Menu_SetPlan(settings_, settings_.BoardReserveButton == 1 ? 0 : 1);
    if (boardHost().setMenu)
        for (const MenuChange& m : plan.menus) {
            const QString separator = Menu_SeparatorAction(m.item);
            if (m.item.contains(QStringLiteral("Sepa")) && separator.isEmpty())
                continue; // a separator our menus do not draw
            boardHost().setMenu(separator.isEmpty() ? m.item : separator, m.visible, m.enabled, m.caption);
        }
    // Panels 18 and 20 make room above them for the online-certificate button; their lower edge stays.
    for (int i : {18, 20})
        SSPanel1[size_t(i)]->setFixedHeight(plan.headerHeight / kTwipsPerPixel);
    headerTail_->setRowMinimumHeight(0, (plan.headerTop - kHeaderTop) / kTwipsPerPixel);
    for (int i = 0; i < 18; ++i)
        if (plan.panelCaptionSet[size_t(i)])
            SSPanel1[size_t(i)]->setText(plan.panelCaption[size_t(i)]);
    SSPanel1[12]->setProperty("Tag", plan.panel12Tag);
    SSCommand1[2]->setText(plan.button2Caption);
    SSCommand1[2]->setToolTip(plan.button2Tip);
    setPicture(SSCommand1[2], plan.button2Picture);
    SSCommand1[9]->setVisible(plan.button9Visible);
    if (plan.holidaySet && boardHost().Holiday_Set)
        boardHost().Holiday_Set();
}

void ProgressForm::layoutByConfiguration()
{
    const BoardSettings& s = settings_;
    auto menu = [](const QString& item, int visible, int enabled) {
        if (boardHost().setMenu)
            boardHost().setMenu(item, visible, enabled, QString());
    };
    const QString addr = storeState().DataBaseDir + QStringLiteral("/住所/");
    const ConfigLayout l = Board_ConfigLayout(s, QFile::exists(addr + QStringLiteral("新都道府県.mdb")),
                                              QFile::exists(addr + QStringLiteral("新新規.mdb")),
                                              !s.ScanToolPath.isEmpty() && QFile::exists(s.ScanToolPath));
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
    FlagToolDir = FlagTool_Dir([](const QString& path) {
        const QString local = cfgpath::toLocal(path);
        return !local.isEmpty() && QFile::exists(local);
    });
    if (!FlagToolDir.isEmpty()) {
        SSCommand1[7]->setEnabled(true);
        SSCommand1[7]->setVisible(true);
    }
}

void ProgressForm::setLamps()
{
    const LampRows rows = Lamp_Rows(settings_);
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
            setColour(Label1[size_t(lampsOf[k])], QColor::fromRgb(c.back), QColor::fromRgb(c.fore));
        }
    }
}

int ProgressForm::currentRow() const
{
    const QModelIndex i = TDBGrid1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void ProgressForm::selectRow(int row)
{
    if (table_.rowCount == 0)
        return;
    row = std::clamp(row, 0, table_.rowCount - 1);
    const int col = SelWorkItem >= 0 && SelWorkItem < kBoardCells ? SelWorkItem : 2;
    TDBGrid1->setCurrentIndex(model_->index(row, col));
}

void ProgressForm::restoreSavedPosition(const BoardShared& saved)
{
    // The saved place may no longer exist (fewer rows now): it is brought within the rows, never refused.
    if (table_.rowCount == 0)
        return;
    const int top = std::clamp(saved.SavedTopRow, 0, table_.rowCount - 1);
    const int row = std::clamp(top + saved.SavedRowInView, 0, table_.rowCount - 1);
    const int col =
        saved.SavedColumn >= 0 && saved.SavedColumn < kBoardCells ? saved.SavedColumn : SelWorkItem;
    TDBGrid1->setCurrentIndex(model_->index(row, col));
    TDBGrid1->scrollTo(model_->index(top, col), QAbstractItemView::PositionAtTop);
}

QString ProgressForm::currentCarIdDisp() const
{
    const int r = currentRow();
    return r < 0 || r >= table_.rowCount ? QString() : table_.rows[size_t(r)][1].toString();
}

int ProgressForm::currentOldPlate() const
{
    const int r = currentRow();
    return r < 0 || r >= table_.rowCount ? 0 : table_.rows[size_t(r)][28].toInt();
}

void ProgressForm::rereadGrid()
{
    // The grid reads every row again and keeps its current cell.
    const QModelIndex at = TDBGrid1->currentIndex();
    model_->reread();
    if (at.isValid() && at.row() < table_.rowCount)
        TDBGrid1->setCurrentIndex(model_->index(at.row(), at.column()));
}

void ProgressForm::focusGrid()
{
    TDBGrid1->setFocus();
}

void ProgressForm::Mark_Set()
{
    const MarkPlan plan = Board_MarkPlan(view(), SelWorkItem, PrevWorkItem, settings_);
    SelWorkItem = plan.selWorkItem;
    PrevWorkItem = plan.prevWorkItem;
    if (PrevWorkItem >= 0 && PrevWorkItem <= 20)
        SSPanel1[size_t(PrevWorkItem)]->setAutoFillBackground(false);
    if (SelWorkItem >= 0 && SelWorkItem <= 20)
        setColour(SSPanel1[size_t(SelWorkItem)], QColor(0, 255, 255));
    if (settings_.UserVariantA) {
        // The grid column follows its panel: light yellow once left, cyan while selected.
        if (PrevWorkItem >= 0 && PrevWorkItem < kBoardCells)
            model_->columnBack[size_t(PrevWorkItem)] = QColor(255, 255, 192);
        if (SelWorkItem >= 0 && SelWorkItem < kBoardCells)
            model_->columnBack[size_t(SelWorkItem)] = QColor(0, 255, 255);
    }
    const int row = currentRow();
    if (row >= 0 && SelWorkItem < kBoardCells)
        TDBGrid1->setCurrentIndex(model_->index(row, SelWorkItem));
    model_->starRow = row;
    rereadGrid();
    if (row >= 0)
        TDBGrid1->setCurrentIndex(model_->index(row, std::min(SelWorkItem, kBoardCells - 1)));
    PrevWorkItem = SelWorkItem;
    SSPanel2->setText(plan.panel2);
    SSPanel3->setText(plan.panel3);
}

void ProgressForm::SSPanel1_Click(int index)
{
    if (Board_WorkItem(index) >= 0) {
        SelWorkItem = index;
        Mark_Set();
    }
    focusGrid();
}

void ProgressForm::SSPanel1_DblClick(int index)
{
    BoardShared& shared = boardShared();
    shared.SavedPosSet = true;
    shared.SavedTopRow = TDBGrid1->rowAt(0) < 0 ? 0 : TDBGrid1->rowAt(0);
    shared.SavedRowInView = std::max(0, currentRow() - shared.SavedTopRow);
    shared.SavedColumn = TDBGrid1->currentIndex().column();
    BoardSelRow = std::max(0, currentRow());
    const QString menu = Board_WorkItemMenu(index, settings_);
    if (!menu.isEmpty())
        runMenu(menu);
}

void ProgressForm::TDBGrid1_Click()
{
    // The work is done once the grid has finished handling the click.
    QTimer::singleShot(0, this, [this] { TDBGrid1_PostEvent(1); });
}

void ProgressForm::TDBGrid1_PostEvent(int msgId)
{
    if (msgId != 1)
        return;
    BoardSelRow = std::max(0, currentRow());
    SelWorkItem = TDBGrid1->currentIndex().isValid() ? TDBGrid1->currentIndex().column() : SelWorkItem;
    Mark_Set();
}

void ProgressForm::TDBGrid1_DblClick()
{
    const int item = Board_WorkItem(TDBGrid1->currentIndex().column());
    if (item >= 0)
        SSPanel1_DblClick(item);
}

void ProgressForm::TDBGrid1_KeyUp(int keyCode)
{
    const BoardView v = view();
    if (!Grid_KeyUpMovesMark(v, keyCode))
        return;
    SelWorkItem = v.currentColumn;
    BoardSelRow = v.currentRow;
    Mark_Set();
}

// ---- Commands -----------------------------------------------------------------------------------------

void ProgressForm::openForm(ScreenId screen, int formMode)
{
    openForm(Screen_OpeningInMode(screen, formMode));
}

void ProgressForm::openForm(const ScreenOpening& opening)
{
    if (boardHost().hourglass)
        boardHost().hourglass();
    if (boardHost().setWindowState)
        boardHost().setWindowState(1);
    if (boardHost().loadForm)
        boardHost().loadForm(opening);
}

void ProgressForm::SSCommand1_Click(int index, bool ctrl, bool shift)
{
    RunState& rs = runState();
    switch (Board_ButtonCommand(index, settings_)) {
    case BoardCommand::NewJob:
        rs.CurCarId = QStringLiteral("NEW_INPUT");
        runMenu(QStringLiteral("mnuInput_A"));
        break;
    case BoardCommand::Delete:
        deleteCommand(Board_HiddenDelete(ctrl, shift, settings_));
        break;
    case BoardCommand::Reserve:
        runMenu(QStringLiteral("mnuInput_L"));
        break;
    case BoardCommand::End:
        // No board reload may come in between, and the board's hiding is seen before the main window
        // closes.
        if (boardHost().stopBoardLoader)
            boardHost().stopBoardLoader();
        hide();
        WaitSeconds(1);
        if (boardHost().unloadMain)
            boardHost().unloadMain();
        break;
    case BoardCommand::Measuring:
        measuringProgram();
        break;
    case BoardCommand::Search:
        vehicleSearch();
        break;
    case BoardCommand::ProcessListScreen:
        openForm(ScreenId::IndexPrtForm, rs.FormMode[0]);
        break;
    case BoardCommand::PrintList: {
        std::array<QString, 16> captions;
        for (int i = 0; i < 16; ++i)
            captions[size_t(i)] = SSPanel1[size_t(i + 2)]->text();
        const QString sortCaption = boardHost().sortCaption ? boardHost().sortCaption(SortType) : QString();
        Board_PrintList(table_, sortCaption, captions);
        break;
    }
    case BoardCommand::FlagTool: {
        const QString tool = cfgpath::toLocal(FlagToolDir + QStringLiteral("\\進捗更新\\ProgressFlag.exe"));
        ExtProcess_Run(tool, {},
                       {QStringLiteral("フラグ操作ツールの起動時にエラーが発生しました｡"),
                        FlagToolDir + QStringLiteral("\\進捗更新\\フラグ操作ツールが存在しません｡")},
                       nullptr, true, true, true);
        break;
    }
    case BoardCommand::Scanner: {
        hostMenuEnable(false, true, true);
        setEnabled(false);
        ExtProcess_Run(settings_.ScanToolPath,
                       {QStringLiteral("LM"), QStringLiteral("1"), QStringLiteral("-1")},
                       {QStringLiteral("車検証読み取り機能の起動時にエラーが発生しました｡"),
                        settings_.ScanToolPath + QStringLiteral("が存在しません｡")},
                       nullptr, true, true, true);
        setEnabled(true);
        hostMenuEnable(true, true, true);
        // The tool's exit code is the number of the record it read; below 1 it read nothing.
        rs.ScanIntakePending = rs.ExtExitCode >= 1;
        if (rs.ScanIntakePending) {
            rs.CurCarId = QStringLiteral("NEW_INPUT");
            runMenu(QStringLiteral("mnuInput_A"));
        }
        break;
    }
    case BoardCommand::OcrPaper:
        openForm(ScreenId::OCRPaperSelForm, 10);
        break;
    case BoardCommand::Tecset:
        tecsetRequest();
        break;
    case BoardCommand::None:
        break;
    }
}

void ProgressForm::measuringProgram()
{
    // The measuring program's window comes to the front when it is open; otherwise the program starts.
    CompanionWindows& windows = companionWindows();
    const QString caption = settings::paths().LineCaption;
    if (!caption.isEmpty() && windows.exists && windows.exists(caption)) {
        if (windows.activate)
            windows.activate(caption);
        return;
    }
    const QString program = cfgpath::join(settings::paths().ProgramDir, QStringLiteral("LineMeasHost"));
    if (QFile::exists(program) && windows.start)
        windows.start(program, true);
}

void ProgressForm::SSCommand1_DragDrop(int index, const QString& sourceName, bool ctrl, bool shift)
{
    if (index == 1 && sourceName == QStringLiteral("TDBGrid1"))
        SSCommand1_Click(1, ctrl, shift);
}

void ProgressForm::tecsetRequest()
{
    // Without a current row the request does nothing; the link takes the vehicle as stored.
    const std::optional<DeleteTarget> job = JobDelete_Target(table_, currentRow());
    if (!job || job->disp.isEmpty())
        return;
    int buttons = 4 + 256;
    if (Msg_Question(job->disp + QStringLiteral(" をトヨタ TECSETへ要求します") + QStringLiteral("\r\n\r\n") +
                         QStringLiteral("要求して宜しいですか？"),
                     QString(), buttons) == AnsYes) {
        Timer1.stop();
        Timer2.stop();
        if (boardHost().mainTimers)
            boardHost().mainTimers(false);
        if (boardHost().Tecset_DataRequest)
            boardHost().Tecset_DataRequest(job->id);
        Timer1.start();
        Timer2.start();
        if (boardHost().mainTimers)
            boardHost().mainTimers(true);
    }
    hostMenuEnable(true, true, false);
}

void ProgressForm::vehicleSearch()
{
    VehicleSearchDialog dlg(this);
    dlg.setSindanLimit(settings::prtIni().SindanLimit());
    dlg.exec();
    const int action = dlg.actionCode();
    const QString searchCarId = dlg.searchCarId();
    if (boardHost().setCurCarIdDisp)
        boardHost().setCurCarIdDisp(dlg.carIdDisp());
    RunState& rs = runState();
    const SearchPlan p = Board_SearchPlan(action);
    if (p.reloadCriteria)
        settings::MesIni_ReloadWhenChanged();
    if (p.pickedVehicle) {
        rs.SearchOpen = 1;
        rs.CurCarId = RegNo_Convert(searchCarId, 0);
    } else if (p.newJob) {
        rs.CurCarId = QStringLiteral("NEW_INPUT");
    }
    if (p.screen)
        openForm(Board_SearchOpening(p));
    else if (!p.menu.isEmpty())
        runMenu(p.menu);
}

void ProgressForm::deleteCommand(bool hidden)
{
    RunState& rs = runState();
    if (hidden) {
        const QString text = JobDelete_HiddenText(settings::sysIni().LinkSystemName());
        do
            Msg_Info(text, JobDelete_HiddenTitle);
        while (QApplication::queryKeyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    }
    setEnabled(true);
    bool deleted = false;
    const int row = currentRow();
    if (const std::optional<DeleteTarget> target = JobDelete_Target(table_, row)) {
        rs.CurCarId = target->id;
        if (boardHost().setCurCarIdDisp)
            boardHost().setCurCarIdDisp(target->disp);
        if (const std::optional<QString> details = JobDelete_Details(target->disp, target->id))
            deleted = deleteJob(*target, *details, row, hidden);
    }
    hostMenuEnable(true, !deleted && windowState() != 0, false);
}

// Asks the delete questions for the job and deletes it on Yes; true when it was deleted.
bool ProgressForm::deleteJob(const DeleteTarget& target, const QString& details, int row, bool hidden)
{
    int msg = 0;
    IndexRec index;
    index.車両ID = target.id;
    const bool indexRead = Index_Access(0, index, msg) == DbOk;
    ShashuRec model;
    model.車両ID = target.id;
    SharyoRec car;
    car.車両ID = target.id;
    Shashu_Access(0, model, msg);
    Sharyo_Access(0, car, msg);
    AllDB_Close();
    const DeleteQuestions q =
        JobDelete_Questions(details, indexRead ? std::optional<int32_t>(index.進捗状況1) : std::nullopt,
                            settings_, settings::mesIni().BrakeTesters);
    bool yes = true;
    int buttons = 4 + 256;
    if (q.warning.kind == LineReserveWarning::Kind::Refuse)
        Msg_Critical(q.warning.text, JobDelete_Title);
    else if (q.warning.kind == LineReserveWarning::Kind::Ask)
        yes = Msg_Question(q.warning.text, JobDelete_Title, buttons) == AnsYes;
    const WarningAnswer answer = JobDelete_WarningAnswer(q.warning, yes);
    if (answer.activate)
        Form_Activate();
    if (answer.cancelReservation) {
        runState().FormMode[0] = 1;
        runMenu(QStringLiteral("mnuInput_H3"));
    }
    buttons = 4 + 256;
    if (!answer.goOn || Msg_Question(q.confirm, JobDelete_Title, buttons) != AnsYes)
        return false;
    if (q.modelDates)
        CarModel_UpdateDate(1, model.車種コード, msg, car.車種DB);
    if (q.wheelbaseDates)
        Wheelbase_UpdateDate(model.型式, car.車種DB, 1);
    runState().CurCarId = target.id;
    if (!Delete_Job(!hidden, false, settings_))
        return false;
    Rows_RemoveAt(table_, row);
    rereadGrid();
    if (const int next = Board_RowAfterDelete(row, table_.rowCount); next >= 0)
        selectRow(next);
    Mark_Set();
    focusGrid();
    return true;
}

} // namespace lm::jobs
