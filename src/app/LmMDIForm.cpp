#include "app/LmMDIForm.h"
#include "app/board_wiring.h"
#include "app/line_wiring.h"
#include "app/links_wiring.h"
#include "app/reservation_wiring.h"
#include "jobs/board/board_settings.h"
#include "links/link_purge.h"
#include "platform/vb/vb.h"

#include "app/SelectJobPanel.h"
#include "app/VersionForm.h"
#include "app/menu_prereq.h"
#include "app/menu_table.h"
#include "app/privacy_notice.h"
#include "app/program_files.h"
#include "app/remote_support.h"
#include "app/shutdown.h"
#include "app/startup.h"
#include "app/vintra_wiring.h"
#include "base/ext_process.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/DbMaintenance.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/CommPopup.h"
#include "lmstool/ui/link_main_window.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "print/layout_file.h"
#include "settings/paths.h"
#include "settings/settings_load.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSessionManager>
#include <QStatusBar>
#include <QTextStream>

namespace lm::app
{

namespace
{
LmMDIForm*& currentMain()
{
    static LmMDIForm* form = nullptr;
    return form;
}

constexpr int kTwipsPerPixel = 15;

using lm::vb::kCrLf;

// Runs one start-up step; a step that fails with an error the settings layer did not handle is
// reported and the start goes on.
template <typename F> void guarded(const QString& step, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Msg_Critical(step + QStringLiteral("でエラーが発生しました｡") + kCrLf + QString::fromUtf8(e.what()),
                     QStringLiteral("ルメスタシステム"));
    }
}

QString clockText(const QDateTime& now, bool seconds)
{
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    return now.toString(QStringLiteral("yyyy-MM-dd")) + u'(' +
           ja.toString(now.date(), QStringLiteral("ddd")) + u')' +
           now.toString(seconds ? QStringLiteral(" hh:mm:ss") : QStringLiteral(" hh:mm"));
}
} // namespace

LmMDIForm* mainForm()
{
    return currentMain();
}

LmMDIForm::LmMDIForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LmMDIForm"));
    setWindowTitle(QStringLiteral("ルメスタシステム"));
    mdi_ = new QMdiArea(this);
    setCentralWidget(mdi_);
    buildMenus();
    buildPopupMenu();
    buildStatusPanel();
    mdi_->viewport()->installEventFilter(this);
    panel_->installEventFilter(this);
    timers_[0].setInterval(100);
    timers_[2].setInterval(100);
    timers_[3].setInterval(1000);
    connect(&timers_[0], &QTimer::timeout, this, &LmMDIForm::Timer1_Timer);
    connect(&timers_[2], &QTimer::timeout, this, &LmMDIForm::Timer3_Timer);
    connect(&timers_[3], &QTimer::timeout, this, &LmMDIForm::Timer4_Timer);
    currentMain() = this;
    installHooks();
#ifndef QT_NO_SESSIONMANAGER
    // Log-off or shut-down: the session manager asks the program to save; it closes without questions.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { sessionEnding(); });
#endif
    Line_Wire(*this, commPopup_);
    Links_Wire();
    Reservations_Wire();
    VintraSheets_Wire();
    Screen_Register(QStringLiteral("SelectJobPanel"), [this] { return new SelectJobPanel(*this); });
    Screen_Register(QStringLiteral("VersionForm"), [] { return new VersionForm; });
}

LmMDIForm::~LmMDIForm()
{
    messageHooks() = MessageHooks{};
    screenHooks() = ScreenHooks{};
    Board_Unwire();
    Line_Unwire();
    if (currentMain() == this) {
        // A window that follows this one has wired its own hooks already.
        Links_Unwire();
        Reservations_Unwire();
        VintraSheets_Unwire();
        currentMain() = nullptr;
    }
}

void LmMDIForm::buildMenus()
{
    for (const auto& [name, caption] : MainMenus()) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        menus_.insert(name, m);
    }
    for (const MenuItemDecl& row : MenuTable()) {
        QMenu* parent = menus_.value(row.parent);
        if (!parent)
            continue;
        if (row.separatorBefore)
            parent->addSeparator()->setObjectName(row.item + QStringLiteral("_sep"));
        if (row.submenu) {
            QMenu* m = parent->addMenu(row.caption);
            m->setObjectName(row.item);
            menus_.insert(row.item, m);
            items_.insert(row.item, m->menuAction());
            continue;
        }
        QAction* a = parent->addAction(row.caption);
        a->setObjectName(row.item);
        if (!row.key.isEmpty())
            a->setShortcut(QKeySequence(row.key));
        const QString item = row.item;
        connect(a, &QAction::triggered, this, [this, item] { runCommand(item); });
        items_.insert(row.item, a);
    }
    // Shown by the settings and the board; hidden until they say so.
    if (QAction* a = items_.value(QStringLiteral("mnuOpt_H")))
        a->setVisible(false);
}

void LmMDIForm::buildPopupMenu()
{
    progressMenu_ = new QMenu(QStringLiteral("ｿｰﾄﾒﾆｭｰ"), this);
    progressMenu_->setObjectName(QStringLiteral("mnuProgress"));
    const QVector<std::pair<BoardGroup, QStringList>> groups = {
        {BoardGroup::Sort,
         {QStringLiteral("車両登録番号ｿｰﾄ"), QStringLiteral("完成日時ｿｰﾄ"), QStringLiteral("受付日ｿｰﾄ"),
          QStringLiteral("受付店舗ｿｰﾄ"), QStringLiteral("受付者ｿｰﾄ")}},
        {BoardGroup::Seq, {QStringLiteral("昇順"), QStringLiteral("降順")}},
        {BoardGroup::Disp,
         {QStringLiteral("完成日時表示"), QStringLiteral("完成日表示"), QStringLiteral("受付日表示")}},
        {BoardGroup::Disp2,
         {QStringLiteral("受付店舗表示"), QStringLiteral("受付者表示"), QStringLiteral("依頼者表示"),
          QStringLiteral("使用者表示"), QStringLiteral("車両通称名表示")}},
        {BoardGroup::Disp3, {QStringLiteral("灯種表示 OFF"), QStringLiteral("灯種表示 ON")}}};
    bool first = true;
    for (const auto& [group, captions] : groups) {
        if (!first)
            progressMenu_->addSeparator();
        first = false;
        for (int i = 0; i < captions.size(); ++i) {
            QAction* a = progressMenu_->addAction(captions[i]);
            a->setCheckable(true);
            const BoardGroup g = group;
            connect(a, &QAction::triggered, this, [this, g, i] { mnuProgress_Click(g, i); });
            progressItems_[int(group)] << a;
        }
    }
}

void LmMDIForm::buildStatusPanel()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    panel_ = new QLabel(bar);
    panel_->setObjectName(QStringLiteral("SSPanel1"));
    label1_ = new QLabel(QStringLiteral("yyyy-mm-dd(aaa) hh:mm:ss"), bar);
    label1_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(panel_, 1);
    const char* captions[] = {"製品版LM", "DB高速アクセス"};
    for (int i = 0; i < 2; ++i) {
        ssCheck0_[size_t(i)] = new QCheckBox(QString::fromUtf8(captions[i]), bar);
        ssCheck0_[size_t(i)]->setObjectName(QStringLiteral("SSCheck0_%1").arg(i));
        ssCheck0_[size_t(i)]->setChecked(true);
        ssCheck0_[size_t(i)]->setVisible(false);
        layout->addWidget(ssCheck0_[size_t(i)]);
        connect(ssCheck0_[size_t(i)], &QCheckBox::clicked, this, [this, i] { SSCheck0_Click(i); });
    }
    layout->addWidget(label1_);
    statusBar()->addPermanentWidget(bar, 1);
    clockForeColor_ = label1_->palette().color(QPalette::WindowText);
}

void LmMDIForm::installHooks()
{
    MessageHooks& h = messageHooks();
    h.showStatus = [this](const QString& text, const QColor& fore, const QColor& back) {
        panel_->setText(text);
        QPalette pal = panel_->palette();
        pal.setColor(QPalette::WindowText, fore.isValid() ? fore : palette().color(QPalette::ButtonText));
        pal.setColor(QPalette::Window, back.isValid() ? back : palette().color(QPalette::Button));
        panel_->setAutoFillBackground(back.isValid());
        panel_->setPalette(pal);
    };
    h.mainWindowGeometry = [this] {
        return MsgOwner{x() * kTwipsPerPixel, y() * kTwipsPerPixel, widthTwips(), heightTwips()};
    };
    h.boardTimerEnabled = [this](int timer) {
        BoardScreen* b = board();
        return b && b->timerEnabled(timer);
    };
    h.setBoardTimerEnabled = [this](int timer, bool enabled) {
        if (BoardScreen* b = board())
            b->setTimerEnabled(timer, enabled);
    };
    screenHooks().menuEnable = [this](bool enabled, bool& showGuidePanel, bool keepBoard) {
        Menu_Enable(enabled, showGuidePanel, keepBoard);
    };
    Board_Wire(*this);
}

// ---- MenuHost ----------------------------------------------------------------------------------------

QMdiSubWindow* LmMDIForm::subWindowOf(const QString& formName) const
{
    for (QMdiSubWindow* w : mdi_->subWindowList())
        if (w->widget() && w->widget()->objectName() == formName)
            return w;
    return nullptr;
}

Screen* LmMDIForm::loadedForm(const QString& formName) const
{
    QMdiSubWindow* w = subWindowOf(formName);
    return w ? qobject_cast<Screen*>(w->widget()) : nullptr;
}

BoardScreen* LmMDIForm::board() const
{
    return qobject_cast<BoardScreen*>(loadedForm(QStringLiteral("ProgressForm")));
}

bool LmMDIForm::boardIsActiveChild() const
{
    QMdiSubWindow* active = mdi_->activeSubWindow();
    return active && board() && active->widget() == board();
}

void LmMDIForm::setBoardWindowState(int state)
{
    if (QMdiSubWindow* w = subWindowOf(QStringLiteral("ProgressForm"))) {
        if (state == 1)
            w->showMinimized();
        else
            w->showNormal();
    }
}

int LmMDIForm::boardWindowState() const
{
    QMdiSubWindow* w = subWindowOf(QStringLiteral("ProgressForm"));
    return w && w->isMinimized() ? 1 : 0;
}

void LmMDIForm::hourglass()
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

bool LmMDIForm::loadForm(const QString& formName)
{
    // The board works on the settings as loaded now (refresh interval, line connection, kinds).
    if (formName == QStringLiteral("ProgressForm"))
        jobs::boardSettings() = jobs::BoardSettings::fromLoaded();
    Screen* screen = Screen_Create(formName);
    if (!screen) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        Msg_Critical(QStringLiteral("画面『") + formName +
                         QStringLiteral("』はこのバージョンに組み込まれていません｡"),
                     QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
        if (board() && boardWindowState() == 1)
            setBoardWindowState(0);
        return false;
    }
    QMdiSubWindow* w = mdi_->addSubWindow(screen);
    w->setAttribute(Qt::WA_DeleteOnClose);
    screen->load();
    screen->fitWindow();
    w->show();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    return true;
}

void LmMDIForm::unloadMain()
{
    close();
}

int LmMDIForm::widthTwips() const
{
    return frameGeometry().width() * kTwipsPerPixel;
}

int LmMDIForm::heightTwips() const
{
    return frameGeometry().height() * kTwipsPerPixel;
}

QString LmMDIForm::itemCaption(const QString& item) const
{
    const QAction* a = items_.value(item);
    return a ? a->text() : QString();
}

void LmMDIForm::restoreMainIfMinimised()
{
    if (isMinimized())
        showMaximized();
}

bool LmMDIForm::runCommand(const QString& item)
{
    return MenuCommand_Run(*this, item);
}

void LmMDIForm::Menu_Enable(bool enabled, bool& showGuidePanel, bool keepBoard)
{
    AllDB_Close();
    if (settings::sysIni().GuidePanelShow() == 0)
        showGuidePanel = false;
    for (const auto& [name, caption] : MainMenus())
        menus_.value(name)->menuAction()->setEnabled(enabled);
    BoardScreen* b = board();
    QMdiSubWindow* w = subWindowOf(QStringLiteral("ProgressForm"));
    if (!enabled) {
        if (b && !keepBoard)
            w->hide();
    } else if (settings::sysIni().GuidePanelShow() != 0) {
        if (showGuidePanel) {
            if (QMdiSubWindow* panel = subWindowOf(QStringLiteral("SelectJobPanel"))) {
                panel->showNormal();
                qobject_cast<SelectJobPanel*>(panel->widget())->Form_Activate();
            } else {
                loadForm(QStringLiteral("SelectJobPanel"));
            }
        } else if (b) {
            w->showNormal();
            w->show();
        }
    } else if (b && !keepBoard) {
        w->close(); // the board timer loads it again once no work screen is open
    }
    for (QCheckBox* c : ssCheck0_)
        c->setEnabled(enabled);
}

// ---- board popup -------------------------------------------------------------------------------------

QAction* LmMDIForm::progressItem(BoardGroup group, int index) const
{
    const auto items = progressItems_.value(int(group));
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

void LmMDIForm::checkProgressItems()
{
    for (const BoardGroup g :
         {BoardGroup::Sort, BoardGroup::Seq, BoardGroup::Disp, BoardGroup::Disp2, BoardGroup::Disp3}) {
        const int checked = BoardGroup_Checked(g, state_.SortType, state_.SortSeq, state_.DispType);
        const auto items = progressItems_.value(int(g));
        for (int i = 0; i < items.size(); ++i)
            items[i]->setChecked(i == checked);
    }
}

void LmMDIForm::mnuProgress_Click(BoardGroup group, int index)
{
    int& value = group == BoardGroup::Sort  ? state_.SortType
                 : group == BoardGroup::Seq ? state_.SortSeq
                                            : state_.DispType;
    value = BoardGroup_Choose(group, index, state_.DispType);
    checkProgressItems();
    registry::SaveSetting(QStringLiteral("Setting"), BoardGroup_Key(group), QString::number(value));
    BoardScreen* b = board();
    if (!b)
        return;
    if (group == BoardGroup::Sort)
        b->SortSet(value);
    else if (group == BoardGroup::Seq)
        b->SeqSet(value);
    else
        b->DispSet(value);
    b->Grid_Update();
    if (group == BoardGroup::Sort || group == BoardGroup::Seq)
        b->Mark_Set();
    b->focusGrid();
}

QString LmMDIForm::statusText() const
{
    return panel_->text();
}

// ---- timers and switches -----------------------------------------------------------------------------

void LmMDIForm::Timer1_Timer()
{
    if (runState().StartingUp)
        return;
    const QDateTime now = env::now();
    if (!clockRed_) {
        label1_->setText(clockText(now, false));
    } else if (now.time().second() != 0) {
        label1_->setText(clockText(now, true));
    } else {
        prompter().beep();
        timers_[0].stop();
        timers_[0].setInterval(60000);
        timers_[0].start();
        clockRed_ = false;
        QPalette pal = label1_->palette();
        pal.setColor(QPalette::WindowText, clockForeColor_);
        label1_->setPalette(pal);
        label1_->setText(clockText(now, false));
    }
    if (settings::paths().DevFolderRun && !ssCheck0_[0]->isVisible())
        for (QCheckBox* c : ssCheck0_)
            c->setVisible(true);
}

void LmMDIForm::Timer3_Timer()
{
    if (runState().StartingUp || closing_)
        return;
    if (mdi_->subWindowList().isEmpty() && Screen_IsRegistered(QStringLiteral("ProgressForm")))
        loadForm(QStringLiteral("ProgressForm"));
}

void LmMDIForm::Timer4_Timer()
{
    const QString notice = settings::paths().ProgramDir + QStringLiteral("RemoteUpdate.inf");
    if (!QFile::exists(notice))
        return;
    timers_[3].stop();
    QString name;
    QFile f(notice);
    if (f.open(QIODevice::ReadOnly))
        name = QString::fromLocal8Bit(f.readLine()).trimmed().section(u',', 0, 0).remove(u'"');
    const QString notifier = UpdateNotice_Find();
    if (!notifier.isEmpty()) {
        lastCompanion_ =
            QStringList{notifier} + UpdateNotice_Arguments(settings::paths().ProgramDir, kProgramExeName);
        lastCompanionPid_ =
            process::startDetached(notifier, lastCompanion_.mid(1), process::ShowHint::NoActivate);
    } else {
        updateNoticeMessage(name);
    }
    // No closing sequence; but open work screens finish their own unload first, so nothing is lost.
    endAtOnce_ = true;
    close();
}

void LmMDIForm::updateNoticeMessage(const QString& name)
{
#ifdef LM_DEVELOPMENT
    const QString advice = QStringLiteral("LMプロジェクトを速やかに閉じて下さい｡") + kCrLf +
                           QStringLiteral("再び開く前にDLLが最新かどうかを確認し") + kCrLf +
                           QStringLiteral("最新取得したら必ず登録し直して下さい｡");
#else
    const QString advice = QStringLiteral("実行しているLMを速やかに閉じて下さい｡");
#endif
    Msg_Info(QStringLiteral("端末< ") + name + QStringLiteral(" >が最新EXEを配布中です｡") + kCrLf + advice,
             QStringLiteral("最新EXE配布のお知らせ"));
}

void LmMDIForm::remoteSupportMenu()
{
    Status_Show(QStringLiteral("インターネット接続確認中"));
    const RemoteSupportMenu menu = RemoteSupport_Decide(RemoteSupport_Dir(), RemoteSupport_InternetAnswers);
    items_.value(QStringLiteral("mnuHelp_B"))->setVisible(menu.visible);
    items_.value(QStringLiteral("mnuHelp_B"))->setEnabled(menu.enabled);
    if (QAction* s = findChild<QAction*>(QStringLiteral("mnuHelp_B_sep")))
        s->setVisible(menu.visible);
    runState().RemoteSupportOn = menu.enabled;
    Status_Show(QString());
}

void LmMDIForm::SSCheck0_Click(int index)
{
    RunState& rs = runState();
    if (index == 0) {
        rs.ProductMode = !rs.ProductMode;
        rs.ProductModeNum = rs.ProductMode ? 1 : 0;
        if (!rs.ProductMode) {
            const int lineActive = settings::sysIni().LineCpuActive;
            Msg_Info(
                QStringLiteral("下記の機能を有効にする場合は製品版モードに戻して下さい｡") + kCrLf +
                    QStringLiteral("　※ 検査結果受信時トレーラー主ブレーキ合否判定") + kCrLf +
                    QStringLiteral("　※ 検査結果受信時オートバイ主ブレーキ合否判定") + kCrLf +
                    QStringLiteral("　※ 検査結果受信時オートバイヘッドライト合否判定") +
                    (lineActive == 4 || lineActive == 7
                         ? QString()
                         : kCrLf + QStringLiteral("　※ 検査結果受信時の特例サイドスリップ判定し直し機能")),
                QStringLiteral("デバッグモード注意事項"));
        }
        if (!rs.StartingUp)
            if (BoardScreen* b = board())
                b->Form_Activate();
    } else {
        storeState().UseIndexDB = storeState().UseIndexDB != 0 ? 0 : -1;
    }
}

void LmMDIForm::MDIForm_MouseDown()
{
    boardActivate();
}

void LmMDIForm::SSPanel1_MouseDown()
{
    boardActivate();
}

// Refreshes the progress board, loading it when it is not loaded.
void LmMDIForm::boardActivate()
{
    if (runState().StartingUp || closing_)
        return;
    if (BoardScreen* b = board())
        b->Form_Activate();
    else if (Screen_IsRegistered(QStringLiteral("ProgressForm")))
        loadForm(QStringLiteral("ProgressForm"));
}

bool LmMDIForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == mdi_->viewport())
            MDIForm_MouseDown();
        else if (watched == panel_)
            SSPanel1_MouseDown();
    }
    return QMainWindow::eventFilter(watched, event);
}

void LmMDIForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!runState().StartingUp)
        if (BoardScreen* b = board())
            b->Form_Activate();
}

// ---- start-up ----------------------------------------------------------------------------------------

std::optional<int> LmMDIForm::MDIForm_Load(const QStringList& arguments, const QString& programDir)
{
    RunState& rs = runState();
    rs.StartingUp = true;
    rs.ProductMode = true;
    storeState().UseIndexDB = -1;
    commPopup_ = new CommPopup(this);
    print::installLayoutHooks();
    const auto end = [&](int code) {
        rs.StartingUp = false;
        return std::optional<int>(code);
    };

    auto pathResult = settings::PathSetResult::Ok;
    guarded(QStringLiteral("フォルダーの設定"), [&] {
        pathResult = settings::Path_Set(settings::PathSetInput{arguments, programDir});
    });
    // Without its database and data folders the program cannot start (Path_Set has said why).
    if (pathResult != settings::PathSetResult::Ok || settings::paths().DataBaseDir.isEmpty() ||
        settings::paths().DataDir.isEmpty())
        return end(1);
    const auto& p = settings::paths();
    storeState().DataBaseDir = QDir::cleanPath(p.DataBaseDir);
    storeState().JuryoTallyOn = p.JuryoTallyOn;
    // The window shows as soon as its folders are known: the settings files, the holiday file and the
    // links to the other programs are read after it, and only the caption waits for them.
    const QString msgPicture = p.BmpDir + QStringLiteral("/MSG.gif");
    if (QFile::exists(msgPicture))
        panel_->setPixmap(QPixmap(msgPicture));
    show();
    guarded(QStringLiteral("設定ファイルの読込み"), [] { loadSettingsWithDiagnosisSwitches(); });
    if (!settings::sysIni().MainCaption.isEmpty())
        setWindowTitle(settings::sysIni().MainCaption);
    if (linkHooks().HolidayIni_Read)
        linkHooks().HolidayIni_Read();
    LinkProg_SetMainWindow(this);
    LinkProg_Alignment(0, 0, false, 1, false);
    if (settings::sysIni().VehiclePhoto == 1)
        LinkProg_Photo(0, QString());
    if (linkHooks().Trasas_Start)
        linkHooks().Trasas_Start();
    guarded(QStringLiteral("検査ライン連携フォルダーの準備"), [this] { startLinkFolders(); });
    state_.OptimizeArgs = QStringLiteral(" /all");
    state_.RestartAfterExit = false;

    clockRed_ = true;
    QPalette pal = label1_->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label1_->setPalette(pal);
    label1_->clear();
    for (const char* item : {"mnuOpt_B1A", "mnuOpt_B1B", "mnuOpt_B1C"})
        if (QAction* a = items_.value(QString::fromUtf8(item)))
            a->setVisible(true);
    remoteSupportMenu();

    bool needCheck = false;
    if (Startup_EnvChk(needCheck) == 0)
        return end(1);
    state_.SortType =
        registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("SortType"), QStringLiteral("0"))
            .toInt();
    state_.SortSeq =
        registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("SortSeq"), QStringLiteral("0"))
            .toInt();
    state_.DispType =
        registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DispType"), QStringLiteral("0"))
            .toInt();
    checkProgressItems();

    startupEnv().enableWindow = [this](bool on) { setEnabled(on); };
    bool goOn = true;
    guarded(QStringLiteral("データベースの調査"), [&] { goOn = DbCheck_Run(needCheck); });
    if (!goOn)
        return end(1);
    LockFiles_DeleteStale(storeState().DataBaseDir);
    AllDB_Close();
    guarded(QStringLiteral("設定ファイルの読込み"), [] { settings::loadSettingsAfterDatabaseCheck(); });
    guarded(QStringLiteral("データベースの調査"), [] { OlderFamilyDb_Ensure(); });
    OlderFamily_Settle();
    exitDeletion(false);
    Status_Show(QString());

    if (settings::sysIni().GuidePanelShow() == -1) {
        int buttons = 4 + 256;
        const int answer = Msg_Question(
            QStringLiteral("あなたはルメスタシステムの操作をマスターしていますか？") + kCrLf +
                QStringLiteral("初めて使う場合や慣れていない場合は「いいえ」を選んで下さい｡") + kCrLf +
                QStringLiteral("「いいえ」を選ぶと一部の入力処理後に案内板が表示されます｡") + kCrLf +
                QStringLiteral("この設定は「オプション」⇒「動作環境」で変更できます｡"),
            QStringLiteral("入力処理後の操作案内板表示"), buttons);
        GuidePanelShow_Store(answer == AnsYes ? 0 : 1);
    }
    if (!OutsideLink_Check())
        setWindowTitle(QStringLiteral("ルメスタシステム"));
    if (settings::sysIni().EcoCsvOut() != 0 && !settings::sysIni().CSVDataDir.isEmpty()) {
        const QString target = settings::sysIni().CSVDataDir + QStringLiteral("/MESINIT.ini");
        QFile::remove(target);
        QFile::copy(p.DataDir + QStringLiteral("/MESINIT.ini"), target);
    }
    if (linkHooks().CommPort_Open)
        linkHooks().CommPort_Open(settings::sysIni().LineCpu(), settings::sysIni().HhcType(), true);
    if (settings::sysIni().LineCpu() == 2) {
        const QString host = p.ProgramDir + QStringLiteral("LineMeasHost");
        if (QFile::exists(host) && process::findRunning(QStringLiteral("LineMeasHost")) == 0)
            process::startDetached(host, {}, process::ShowHint::NoActivate);
    }
    raise();
    activateWindow();
    rs.StartingUp = false;
    state_.TallyOnExit = false;
    timers_[0].start();
    timers_[2].start();
    return std::nullopt;
}

void LmMDIForm::startLinkFolders()
{
    const auto& p = settings::paths();
    const auto& sys = settings::sysIni();
    const QString base = p.ProgramDir + QStringLiteral("K7用CF");
    QDir().mkpath(base);
    const QString shared[2] = {sys.Line1_SharedDir, sys.Line2_SharedDir};
    for (int i = 0; i < 2; ++i) {
        const QString folder = base + QStringLiteral("/LINE%1").arg(i + 1);
        QDir().mkpath(folder);
        const QString pcName = folder + QStringLiteral("/PCNAME.txt");
        if ((sys.LineCpu() == 4 || sys.LineCpu() == 7) && sys.LineConnectMode() == 1 &&
            !QFile::exists(pcName)) {
            if (!LineHostFile_Write(pcName, Path_HostName(shared[i])))
                Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QDir::toNativeSeparators(pcName) +
                                    QStringLiteral("]を作成できません｡"),
                                QStringLiteral("ﾗｲﾝ接続"));
        }
    }
}

void LmMDIForm::exitDeletion(bool atExit)
{
    const auto& sys = settings::sysIni();
    const auto key = [&](settings::sysinit::SysKey k) { return sys.key.I[k]; };
    const auto maintenance = [this](int mode) {
        DbMaintenance m;
        m.Width = widthTwips();
        m.Height = heightTwips();
        m.Mode = mode;
        m.Run(0);
    };
    if (key(atExit ? settings::sysinit::kDeleteAtExit : settings::sysinit::kDeleteAtStart) == 1 &&
        sys.OtherPcDbUse == 0 && key(settings::sysinit::kAutoDelete) == 1) {
        KokyakuRec count;
        int showMsg = -1;
        if (Kokyaku_Access(9, count, showMsg) == 0 && storeState().CustomerCount > 0) {
            bool go = true;
            if (atExit) {
                go = Msg_Exclamation(
                         QString::number(key(settings::sysinit::kShikibetsuYears)) +
                             QStringLiteral("年以上未入庫のデータ有無を調査して見つかった場合は削除します｡") +
                             kCrLf + kCrLf +
                             QStringLiteral(
                                 "このコンピュータにあるデータベースを他のコンピュータのルメスタシステムと") +
                             kCrLf +
                             QStringLiteral(
                                 "共有している場合､このコンピュータがデータベースを調査している最中に") +
                             kCrLf +
                             QStringLiteral(
                                 "他のコンピュータでルメスタシステムを使うと双方でエラーが発生します｡") +
                             kCrLf + kCrLf +
                             QStringLiteral(
                                 "まだ他のコンピュータでルメスタシステムを起動･運用している場合には") +
                             kCrLf +
                             QStringLiteral("速やかに他のコンピュータのルメスタシステムを終了させて下さい｡") +
                             kCrLf + kCrLf +
                             QStringLiteral("キャンセルを選ぶと調査せずにルメスタシステムを終了します｡"),
                         QStringLiteral("ルメスタシステムを終了します"), 1) == AnsOk;
            }
            if (go) {
                maintenance(0);
                // The links' logs and archives hold personal data too.
                links::Links_PrivacyPurge(key(settings::sysinit::kShikibetsuYears), env::today());
            }
        }
        AllDB_Close();
    }
    if (key(atExit ? settings::sysinit::kDeleteAtExit : settings::sysinit::kDeleteAtStart) == 1 &&
        key(settings::sysinit::kCountSurvey) == 1)
        PrivacyLaw_Notice();
    if (!atExit && sys.OtherPcDbUse == 0 &&
        !QFile::exists(settings::paths().ProgramDir + QStringLiteral("F_SHASHU_MAKE.LOG")))
        maintenance(1);
}

// ---- closing -----------------------------------------------------------------------------------------

void LmMDIForm::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    if (!endAtOnce_ && !screensMayDropEntries()) {
        event->ignore();
        return;
    }
    if (!endAtOnce_)
        MDIForm_QueryUnload(unloadMode_);
    if (!closeScreens()) {
        endAtOnce_ = false;
        event->ignore();
        return;
    }
    closing_ = true;
    if (!endAtOnce_)
        MDIForm_Unload();
    event->accept();
    QCoreApplication::exit(exitCode_);
}

bool LmMDIForm::screensMayDropEntries()
{
    // Before anything of the ending runs, each screen holding typed entries asks; one no keeps the program
    // and every screen as they were.
    QList<Screen*> asked;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* screen = qobject_cast<Screen*>(w->widget());
        if (!screen)
            continue;
        if (!screen->mayDropEntries()) {
            for (Screen* s : asked)
                s->forgetDropAnswer();
            return false;
        }
        asked << screen;
    }
    return true;
}

bool LmMDIForm::closeScreens()
{
    // Work screens first, the board last: each runs its own unload (and may keep itself open).
    QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    std::stable_partition(windows.begin(), windows.end(), [](QMdiSubWindow* w) {
        return !w->widget() || w->widget()->objectName() != QStringLiteral("ProgressForm");
    });
    for (QMdiSubWindow* w : windows)
        if (!w->close())
            return false;
    return true;
}

void LmMDIForm::sessionEnding()
{
    unloadMode_ = 2;
    close();
}

void LmMDIForm::MDIForm_QueryUnload(int unloadMode)
{
    auto& sys = settings::sysIni();
    // This terminal's markers in the line exchange folders go whatever the way of closing.
    AccessProhibit_Remove();
    if (unloadMode == 2 || unloadMode == 3) {
        sys.key.I[14] = 0;
        return;
    }
    if ((state_.TaxListName.isEmpty() && settings::paths().JuryoTallyOn) || runState().StartingUp)
        return;
    if (BoardScreen* b = board()) {
        b->setTimerEnabled(1, false);
        b->setTimerEnabled(2, false);
        if (QMdiSubWindow* w = subWindowOf(QStringLiteral("ProgressForm")))
            w->hide();
    }
    if (sys.GuidePanelShow() == 1) {
        int buttons = 4 + 256;
        const int answer =
            Msg_Question(QStringLiteral("あなたはルメスタシステムの操作をマスターしましたか？") + kCrLf +
                             QStringLiteral("導入初期など不慣れな場合には「いいえ」を選んで下さい｡") + kCrLf +
                             QStringLiteral("「いいえ」をを選ぶと次にルメスタシステムを起動した時に") +
                             kCrLf + QStringLiteral("案内板確認メッセージが表示されます｡"),
                         QStringLiteral("入力処理後の操作案内板表示"), buttons);
        GuidePanelShow_Store(answer == AnsYes ? 0 : -1);
    }
    exitDeletion(true);
    if (sys.OptimizeOnExit() == 1 && sys.OptimizeConfirm() == 1) {
        int buttons = 4;
        if (Msg_Question(QStringLiteral("最適化(バックアップ)を実行しますか？") + kCrLf + kCrLf +
                             QStringLiteral("この後でデータベースに関連するエラー対策のため") + kCrLf +
                             QStringLiteral("バックアップ済みデータベースを書き戻す場合には") + kCrLf +
                             QStringLiteral("必ず 『いいえ(N)』 を選んで下さい｡") + kCrLf + kCrLf +
                             QStringLiteral("それ以外の場合には 『はい(Y)』 を選んで下さい｡"),
                         QStringLiteral("データベース最適化"), buttons) == AnsNo)
            sys.key.I[14] = 0;
    }
}

void LmMDIForm::startCompanion(const QString& name, const QStringList& args)
{
    const QString program = Companion_Path(name);
    lastCompanion_ = QStringList{program} + args;
    lastCompanionPid_ = process::startDetached(program, args);
}

void LmMDIForm::MDIForm_Unload()
{
    for (QTimer& t : timers_)
        t.stop();
    const bool exported = Registry_Export();
    AllDB_Close();
    storeState().reset();
    LockFiles_DeleteStale(settings::paths().DataBaseDir);
    if (linkHooks().CommPort_Close)
        linkHooks().CommPort_Close();
    lastCompanion_.clear();
    if (settings::sysIni().OptimizeOnExit() == 1) {
        startCompanion(QStringLiteral("DbTidy"),
                       DbTidy_Arguments(state_.OptimizeArgs, state_.RestartAfterExit));
    } else if (state_.TallyOnExit) {
        if (exported) {
            const QString copy = ExeBase() + QStringLiteral(".ini");
            QFile::remove(copy);
            QFile::copy(settings::paths().ProgramDir + QStringLiteral("lmwin.reg"), copy);
            startCompanion(QStringLiteral("StampTally"), StampTally_Arguments(state_.RestartAfterExit));
        } else {
            Msg_Exclamation(QStringLiteral("このコンピューターでは重量税印紙集計機能を使えません｡"),
                            QStringLiteral("重量税印紙集計表"));
        }
    }
    // No line uses the alignment program any more: it is closed.
    linkProgState().SstDiagLine1 = 0;
    linkProgState().SstDiagLine2 = 0;
    LinkProg_Alignment(1, 0, false, 1, false);
    if (settings::sysIni().VehiclePhoto == 1)
        LinkProg_Photo(1, QString());
    // Only the gauge bridge this program started is stopped; one that ran before is not ours.
    if (linkHooks().Trasas_Stop)
        linkHooks().Trasas_Stop();
    delete commPopup_;
    commPopup_ = nullptr;
    Instance_Unlock();
}

} // namespace lm::app
