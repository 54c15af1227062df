/*
 * Runs the maintenance record sheet over one shared session, x_: the handlers change its state
 * through the plain functions of jobs/record_sheet, and the show methods then copy that state into
 * the controls. Opening takes two steps: Form_Load lays out the top row and shows the window, and
 * the queued firstActivation reads the records, builds the tabs and sets setUp_. Until setUp_ is
 * true, label clicks, registration and field changes are ignored. mirroring_ is raised while the
 * state is written into controls, so that the change signals this causes are not taken for
 * entries. Closing goes through unloadForm, which takes closing_ back when the close is refused.
 */
#include "jobs/record_sheet/ui/SeibiForm.h"

#include "jobs/record_sheet/visit_load.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "jobs/record_sheet/list_commands.h"
#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "jobs/record_sheet/sheet_save.h"
#include "jobs/record_sheet/style_choice.h"
#include "lmstool/ui/FreeEntryDialog.h"
#include "lmstool/ui/ItemPopup.h"
#include "lmstool/ui/SijiWakuPanel.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "platform/env/env.h"
#include "print/marks.h"
#include "settings/prtinit_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

namespace lm::seibi
{

namespace
{

// The state's colours hold red in the lowest byte, then green, then blue: 0x0080FF gives red 255,
// green 128, blue 0. Bits above the third byte are dropped.
QColor colourOf(uint32_t vb)
{
    return QColor(int(vb & 0xFF), int((vb >> 8) & 0xFF), int((vb >> 16) & 0xFF));
}

// Sets both roles because a label fills itself from Window while an entry field paints its ground
// from Base, so one helper serves the item labels and the name boxes.
void setBack(QWidget* w, uint32_t vb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colourOf(vb));
    p.setColor(QPalette::Base, colourOf(vb));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

} // namespace

// The object name joins array and slot: slot 14 of array 2 is Label2_14.
ItemLabelWidget::ItemLabelWidget(LabelArray array, int index, QWidget* parent)
    : QLabel(parent), array_(array), index_(index)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("Label%1_%2").arg(int(array)).arg(index));
}

// Reports the press, not the release, and for the left button alone. The connected slot runs
// before the base call, so it must not delete this label.
void ItemLabelWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(array_, index_);
    QLabel::mousePressEvent(event);
}

// Builds the top row and the empty tab widget. The tabs need the records and settings, so their
// controls stay null until firstActivation.
SeibiForm::SeibiForm(HostLinks host) : Screen(ScreenId::SeibiForm), host_(std::move(host))
{
    setWindowTitle(QStringLiteral("整備結果"));
    // Closing brings back the guide panel (or the board).
    showGuidePanel = true;
    resize(kSheetWidth, kSheetHeight);
    buildTop();
}

// waku is created on window(), not on the sheet, so it would outlive the sheet without this.
// Deleting a child also takes it from its parent, so popup is not deleted a second time.
SeibiForm::~SeibiForm()
{
    delete popup;
    delete waku;
}

// Must run before Form_Load, which chooses the top row's layout from inputMode.
void SeibiForm::prepare(const SheetOpen& open)
{
    x_.s.inputMode = int(open.mode);
    x_.s.bookMode = int(open.bookMode);
    x_.s.SheetCarId = open.vehicle.id;
    // The requests are edited over the record book, which stays open under the sheet: the menus are left
    // as the book set them, on loading and on closing.
    togglesMenus = open.mode != SheetMode::Requests;
}

// Does what can be shown without the records. The settings are taken first because the icon paths,
// the order-number frame and Mode_Layout depend on them.
void SeibiForm::Form_Load()
{
    SheetState& s = x_.s;
    s.set = SheetSettings::current();
    // While this is set, takeField and TDBGrid1_DblClick leave DataChanged alone.
    s.FormLoading = true;
    Form_LockDropDowns(this);
    const QString bmp = s.set.BmpDir;
    SSCommand1[0]->setIcon(QIcon(cfgpath::join(bmp, QStringLiteral("登録.gif"))));
    SSCommand1[1]->setIcon(QIcon(cfgpath::join(bmp, QStringLiteral("中断.gif"))));
    SSCommand1[2]->setIcon(QIcon(cfgpath::join(bmp, QStringLiteral("印刷.gif"))));
    SSPanel0->setVisible(s.set.InstrMarkPrint == 1 && s.inputMode == ModeSiji);
    // The top row is laid out as it stays before the sheet first shows: what its mode and the settings
    // show. The records read later only turn buttons on and off in their places.
    x_.layout = Mode_Layout(s);
    SSCommand1[2]->setVisible(x_.layout.printVisible);
    SSCommand2->setVisible(x_.layout.instructionFrame);
    SSFrame1[1]->setVisible(s.set.OrderNoDigits != 0);
    placeInMainWindow();
    show();
    // The set-up follows once the main window has shown the sheet.
    QMetaObject::invokeMethod(
        this, [this] { firstActivation(); }, Qt::QueuedConnection);
}

// The buttons of the refresh's row while a line exchange runs; the cancel button turns into its stop.
void SeibiForm::hostButtons(int mode, bool exchanging)
{
    // Mode 8 works on the work list, whose delete and add buttons are 0 and 1; any other mode
    // takes 2 and 3, those of the parts list.
    const std::array<int, 2> row = mode == 8 ? std::array<int, 2>{0, 1} : std::array<int, 2>{2, 3};
    // They stand disabled in their places while it runs.
    for (QPushButton* b :
         {SSCommand1[0], SSCommand1[2], SSCommand3[size_t(row[0])], SSCommand3[size_t(row[1])]})
        if (b)
            b->setEnabled(!exchanging && (b != SSCommand1[0] || !x_.layout.registerHidden));
    // Only the caption changes here. SSCommand1_Click asks host_.active whether the press stops
    // the exchange or leaves the sheet.
    SSCommand1[1]->setText(exchanging ? QStringLiteral("通信中断") : QStringLiteral("中断"));
}

// Second half of the opening. The order matters: Sheet_Open supplies the style names and masters
// the tabs are built from, setUpPopup takes its room before buildTabs measures the page, and
// placeItems needs the pictures buildTabs made.
void SeibiForm::firstActivation()
{
    // Override cursors stack, so one restore would uncover the next one; the loop empties the
    // stack.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // This is a queued call, so the sheet may already be closing by the time it runs.
    if (setUp_ || closing_)
        return;
    SheetState& s = x_.s;
    SSPanel1[0]->setText(s.SheetCarId);
    // The board's step captions 作業指示 and 交換部品, for the results confirmation.
    OpenContext ctx{env::now().date(), s.bookMode, host().stepCaption(5), host().stepCaption(6), host_};
    // Set on the context's own copy of the links, as host_ is const.
    ctx.host.lineButtons = [this](int mode, bool exchanging) { hostButtons(mode, exchanging); };
    // A failed opening leaves setUp_ false, so hasUnsavedEntries reports nothing to keep when the
    // sheet closes.
    if (!Sheet_Open(x_, ctx)) {
        unloadForm();
        return;
    }
    SSPanel1[1]->setText(s.index.受注番号);
    SSFrame1[1]->setTitle(QStringLiteral("【 ") + s.set.OrderNoTitleLong + QStringLiteral(" 】"));
    setUpPopup();
    buildTabs();
    watchFocusColours();
    placeItems();
    showModeLayout();
    // In the parts mode, or with AutoSiji 0, waku stays null; that is why its users test it first.
    if (s.inputMode != ModeBuhin && s.set.AutoSiji != 0)
        waku = new SijiWakuPanel(window(), kListRows);
    mirroring_ = true;
    showLabels();
    showBoxes();
    showFields();
    showLists();
    showMasters();
    mirroring_ = false;
    // Must come before SSTab1_Click, which keeps the marks hidden while setUp_ is false.
    setUp_ = true;
    // Changing the index runs SSTab1_Click through the tab signal, but a start tab that is already
    // current sends no signal; the direct call below covers that case.
    SSTab1->setCurrentIndex(x_.layout.startTab);
    SSTab1_Click();
    // The opening's questions come over the laid-out sheet.
    if (!Sheet_OpenQuestions(s, ctx)) {
        unloadForm();
        return;
    }
    // Shown again because the questions work on the same state and may have altered the fields.
    mirroring_ = true;
    showFields();
    mirroring_ = false;
}

// The sheet takes its design size, as far as the main window's work area allows, centred at the top.
void SeibiForm::placeInMainWindow()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea() || sub->isMinimized() || sub->isMaximized())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    const QSize frame = sub->size() - sub->contentsRect().size();
    // The frame is added so that the content, not the window, gets the design size. With an area
    // of 1280 x 800 and a frame of 16 x 38, want is 1256 x 918, the window becomes 1256 x 800 and
    // its left edge stands at (1280 - 1256) / 2 = 12.
    const QSize want = QSize(kSheetWidth, kSheetHeight) + frame;
    sub->resize(want.boundedTo(area));
    // The lower bound of 0 keeps the left edge in view when the window stays wider than the area.
    sub->move(std::max(0, (area.width() - sub->width()) / 2), 0);
}

void SeibiForm::unloadForm()
{
    // Raised before the close, so that a firstActivation still in the queue does nothing.
    closing_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The close guard may keep the sheet open (the clerk keeps the changes).
    if (!(sub ? sub->close() : close()))
        closing_ = false;
}

bool SeibiForm::hasUnsavedEntries() const
{
    return setUp_ && x_.s.DataChanged;
}

// Hides the marks and the instruction frame; the destructor deletes them. cancel is left as it
// came, so this method does not refuse the close.
void SeibiForm::Form_Unload(int& cancel)
{
    (void)cancel;
    if (popup)
        popup->hide();
    if (waku)
        waku->hide();
}

void SeibiForm::TabFocus()
{
    // Takes effect once the sheet is restored: placeInMainWindow returns at once for a window
    // still minimised, as printHandOver leaves it. SSTab1_Click then brings back the marks and the
    // frame hidden there.
    placeInMainWindow();
    SSTab1_Click();
}

// ---- state into the controls ------------------------------------------------------------------------

void SeibiForm::showLabels()
{
    const SheetState& s = x_.s;
    // Array 0 has no controls, so the loops over the arrays start at 1.
    for (int a = 1; a < kLabelArrays; ++a)
        for (int p = 0; p < kItemSlots; ++p) {
            // Widgets exist for the slots that were loaded when placeItems ran; the other slots
            // are null and are skipped.
            ItemLabelWidget* w = labels[size_t(a)][size_t(p)];
            if (!w)
                continue;
            const ItemLabel& l = s.label(LabelArray(a), p);
            w->setText(l.caption);
            setBack(w, l.colour);
            w->setVisible(l.loaded && l.visible);
        }
}

void SeibiForm::showBoxes()
{
    const SheetState& s = x_.s;
    // The earlier value is put back instead of false, because firstActivation calls this with the
    // flag already raised and still needs it afterwards.
    const bool was = mirroring_;
    mirroring_ = true;
    for (int a = 1; a < kBoxArrays; ++a)
        for (int p = 0; p < kItemSlots; ++p) {
            ImText* w = boxes[size_t(a)][size_t(p)];
            if (!w)
                continue;
            const ItemBox& b = s.box(BoxArray(a), p);
            // Equal text is not written again, so a redraw in the middle of typing does not
            // disturb the cursor.
            if (w->text() != b.text)
                w->setText(b.text);
            w->setTag(b.tag);
            w->setToolTip(b.toolTip);
            setBack(w, b.colour);
            w->setVisible(b.loaded && b.visible);
        }
    mirroring_ = was;
}

void SeibiForm::showLists()
{
    const SheetState& s = x_.s;
    for (int k = 0; k < 2; ++k) {
        listModels_[size_t(k)]->reread();
        // A negative row means that none is chosen; the grid's selection is then left as it is.
        const int current = k == 0 ? s.sagyoCurrent : s.buhinCurrent;
        if (current >= 0)
            TDBGrid1[size_t(k)]->setCurrentIndex(listModels_[size_t(k)]->index(current, 3));
        const auto [up, down] = RowMove_Enabled(s, k);
        // List k owns buttons 2k and 2k + 1: 0 and 1 move work rows up and down, 2 and 3 parts
        // rows.
        SSCommand6[size_t(2 * k)]->setEnabled(up);
        SSCommand6[size_t(2 * k + 1)]->setEnabled(down);
    }
    if (waku) {
        QVector<SijiWakuPanel::Entry> entries;
        for (const SagyoRow& r : s.sagyoRows)
            entries.append({r.name, r.no, r.mark});
        waku->reload(entries);
    }
}

void SeibiForm::showMasters()
{
    for (int k = 0; k < 2; ++k) {
        MasterList& m = k == 0 ? *x_.work : *x_.parts;
        // Refilling the combo box sends currentIndexChanged. Without the flag, CSComboBox3_Click
        // would choose a table and call this method again from inside itself.
        const bool was = mirroring_;
        mirroring_ = true;
        if (CSComboBox3[size_t(k)]->count() != m.entries().size()) {
            CSComboBox3[size_t(k)]->clear();
            CSComboBox3[size_t(k)]->addItems(m.entries());
        }
        CSComboBox3[size_t(k)]->setCurrentIndex(m.chosen());
        mirroring_ = was;
        masterModels_[size_t(k)]->reread();
        // If the caller does not hold the flag, the selection handler runs here; it only hands
        // back the row just read from the master.
        if (m.current() >= 0)
            TDBGrid2[size_t(k)]->setCurrentIndex(masterModels_[size_t(k)]->index(m.current(), 1));
        SSFrame1[size_t(9 + k)]->setVisible(x_.s.searchBoxOpen[size_t(k)]);
        SSCommand5[size_t(2 * k + 1)]->setVisible(x_.s.searchBoxOpen[size_t(k)]);
    }
}

void SeibiForm::showModeLayout()
{
    const ModeLayout& m = x_.layout;
    setWindowTitle(m.caption);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(m.caption);
    for (int t = 0; t < 5; ++t)
        SSTab1->setTabVisible(t, m.tabVisible[size_t(t)]);
    SSCommand1[2]->setVisible(m.printVisible);
    for (int i = 0; i < 3; ++i)
        SSCommand1[size_t(i)]->setToolTip(m.tips[size_t(i)]);
    // A sheet whose results are registered keeps 登録 in its place, disabled.
    Ctl_ShowInPlace(SSCommand1[0], true, !m.registerHidden, true);
    // Buttons 0, 1 and 4 delete, add and type in work; 2, 3 and 5 below do the same for parts.
    // Where they are hidden, the notice in SSPanel1 takes their place.
    for (int i : {0, 1, 4})
        SSCommand3[size_t(i)]->setVisible(!m.workButtonsHidden);
    SSCommand5[0]->setVisible(!m.workButtonsHidden);
    SSPanel1[2]->setVisible(m.workButtonsHidden);
    for (int i : {2, 3, 5})
        SSCommand3[size_t(i)]->setVisible(!m.partsButtonsHidden);
    SSCommand5[2]->setVisible(!m.partsButtonsHidden);
    SSPanel1[5]->setVisible(m.partsButtonsHidden);
    if (x_.otherTab.used)
        SSTab1->setTabText(1, x_.otherTab.caption);
}

void SeibiForm::setUpPopup()
{
    // In the other modes popup stays null, so its users test it before each call.
    const SheetState& s = x_.s;
    if (s.inputMode != ModeSiji && s.inputMode != ModeMokushi && s.inputMode != ModeSeibi)
        return;
    // The marks stand in the row under the tabs, beside the legend: over no part of the pictures, and
    // laid out before the pictures take the room the tabs are left.
    popup = new ItemPopup(this, ItemPopup::Docked::InRow);
    popup->setMarkFont(font());
    connect(popup, &ItemPopup::markChosen, this, &SeibiForm::Popup_MarkChosen);
    const int width = MaintSet_InForce(s) && s.wordForm() ? 2 : 1;
    popup->Popup_SetupDocked(s.PopupMarkList, width);
    bottomRow->addWidget(popup, 0, Qt::AlignRight | Qt::AlignVCenter);
    popup->hide();
    layout()->activate();
}

// ---- commands -------------------------------------------------------------------------------------

void SeibiForm::SSTab1_Click()
{
    const int tab = SSTab1->currentIndex();
    const bool picture = tab == 0 || tab == 1;
    // On layout 15 the free texts, the first two dates, the first mileage and the odometer check
    // are shown on tab 1 alone.
    if (x_.s.set.KirokuboKind == 15) {
        for (QWidget* w : std::initializer_list<QWidget*>{ImText4Frame[0], ImText4Frame[1], imDate1[0],
                                                          imDate1[1], ImNumber1[2], SSCheck3})
            w->setVisible(tab == 1);
    }
    if (popup)
        popup->setVisible(picture && setUp_);
    // 作業指示枠 acts over the marks only; on the lists it stands disabled in its place, so that the row's
    // other buttons stay where the clerk found them.
    if (x_.s.set.AutoSiji != 0 && waku) {
        Ctl_ShowInPlace(SSCommand2, x_.layout.instructionFrame, picture, true);
        waku->setVisible(picture && SSCommand2->isChecked());
    }
    // Tab 2 focuses master grid 0 and tab 3 grid 1, so that the keys of gridKey add a row at once.
    // The tyre tab leaves the focus where it is.
    if (tab == 2 || tab == 3)
        TDBGrid2[size_t(tab - 2)]->setFocus();
    else if (picture)
        SSTab1->setFocus();
}

void SeibiForm::SSCommand2_Click()
{
    if (waku)
        waku->setVisible(SSCommand2->isChecked());
}

void SeibiForm::SSCommand1_Click(int index)
{
    SheetState& s = x_.s;
    // While the dealer host's line exchange runs, 通信中断 stops it instead of leaving the sheet.
    if (index == 1 && host_.active && host_.active()) {
        if (s.set.LinkCpuKind != 0 && host_.interrupt)
            host_.interrupt();
        // Returns even when nothing could be interrupted, so the sheet is not closed under a
        // running exchange.
        return;
    }
    // Stands after the interrupt, which has to work during the opening, when setUp_ is still
    // false.
    if (!setUp_)
        return;
    if (index == 1) {
        Sheet_RestoreHostLines(s);
        unloadForm();
        return;
    }
    // When the registration does not go through, the sheet stays open with its entries and no
    // print screen follows.
    if (!Sheet_Register(s))
        return;
    if (index == 0) {
        unloadForm();
        return;
    }
    printHandOver();
}

void SeibiForm::printHandOver()
{
    SheetState& s = x_.s;
    const bool handheld = s.set.HhcType == 5 || s.set.HhcType == 6;
    // The three mode branches that go on to the opening fill this, and the default returns first,
    // so it can be dereferenced without a test.
    std::optional<ScreenOpening> opening;
    const VehicleRef vehicle{s.SheetCarId};
    const auto book = [&vehicle](ScreenId screen, BookMode mode) {
        return Book_Opening(screen, {mode, vehicle});
    };
    switch (s.inputMode) {
    case ModeSiji:
        s.Aux_SijiNew = 0;
        if (popup)
            popup->hide();
        if (waku)
            waku->hide();
        opening = Screen_Opening<ScreenId::SijiprtForm>({InstructionPrint::FromSheet, vehicle});
        break;
    case ModeBuhin:
        s.Aux_BuhinNew = 0;
        opening = book(Book_Screen(s.set.KirokuboVersion),
                       handheld ? BookMode::AllInOneFromParts : BookMode::PartsFromSheet);
        break;
    case ModeMokushi:
    case ModeSeibi:
        if (popup)
            popup->hide();
        opening = book(ScreenId::KirokuboNewForm,
                       s.inputMode == ModeMokushi
                           ? (handheld ? BookMode::AllInOneFromVisual : BookMode::EntryFromVisual)
                           : (handheld ? BookMode::AllInOneFromResults : BookMode::EntryFromResults));
        break;
    default:
        return;
    }
    // SSTab1_Click shows the marks and the frame again, which the branches above have hidden.
    if (!Screen_OpenBeside(this, *opening)) {
        // The registration is stored; the sheet stays open.
        SSTab1_Click();
        return;
    }
    s.PrintOpened = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMinimized();
}

void SeibiForm::Label_Click(LabelArray array, int index)
{
    if (!setUp_)
        return;
    SheetState& s = x_.s;
    // The rule changes the state alone, so labels and boxes are redrawn before the marks are shown
    // with the item's present selection.
    const MarkClick click = ItemLabel_Click(s, array, index);
    showLabels();
    showBoxes();
    if (click.popup && popup) {
        popup->Popup_Show();
        popup->Popup_Select(click.selection);
    }
    applyOutcome(click.outcome);
}

void SeibiForm::Popup_MarkChosen(const QString& text, const QString& code)
{
    SheetState& s = x_.s;
    // The mark is applied and committed before anything is redrawn, so labels and lists show the
    // same finished state.
    Popup_Apply(s, text, code);
    Marks_Commit(s);
    if (popup)
        popup->Popup_Select(QString());
    showLabels();
    showLists();
}

void SeibiForm::SSCommand3_Click(int index)
{
    runListCommand(index);
}

// The list rules get their dialogs as callbacks and stay free of widgets. Commands 0 and 1 delete
// and add work, 2 and 3 parts, and 4 and 5 take a typed work or part name.
void SeibiForm::runListCommand(int index)
{
    SheetState& s = x_.s;
    ListDialogs dialogs;
    dialogs.quantity = [this](const QString& name) {
        ValueInputDialog d(window());
        ValueInputDialog::Request r;
        r.about = name;
        r.prompt = QStringLiteral("数量を入力して下さい｡");
        r.start = 1.0;
        // An entry left without an answer comes back as the integer -1, as TDBGrid1_DblClick tests
        // it, and is handed on here as -1.0.
        const QVariant v = d.ask(r);
        return float(v.toDouble());
    };
    dialogs.freeEntry = [this](const FreeEntryRequest& req) {
        // was is read by position below: 2 is the print button and 3 is SSCommand2. Keep this
        // order when adding a control.
        const std::array<QWidget*, 4> off = {SSTab1, SSCommand1[0], SSCommand1[2], SSCommand2};
        std::array<bool, 4> was{};
        for (size_t i = 0; i < off.size(); ++i) {
            was[i] = off[i]->isEnabled();
            off[i]->setEnabled(false);
        }
        FreeEntryDialog d(window());
        const FreeEntryAnswer a = d.ask(req);
        SSTab1->setEnabled(true);
        SSCommand1[0]->setEnabled(!x_.layout.registerHidden);
        SSCommand2->setEnabled(was[3]);
        // 作業指示 and 交換部品 print again; the other modes keep the print button as it was, so that a
        // typed entry cannot leave it off for the rest of the session.
        const bool printMode = x_.s.inputMode == ModeSiji || x_.s.inputMode == ModeBuhin;
        SSCommand1[2]->setEnabled(printMode || was[2]);
        return a;
    };
    // The namespace is needed: inside the class, the bare name finds the member SSCommand3_Click
    // instead.
    const ListOutcome out = seibi::SSCommand3_Click(s, index, *x_.work, *x_.parts, dialogs);
    showLists();
    showMasters();
    showLabels();
    // After a finished parts command the print button follows the list: deleting the last part
    // turns it off, adding one turns it on. This comes after the state that freeEntry restored and
    // overrides it.
    if (out.ranToEnd && (index == 2 || index == 3 || index == 5))
        SSCommand1[2]->setEnabled(!s.buhinRows.isEmpty());
    applyOutcome(out.outcome);
}

void SeibiForm::SSCommand5_Click(int index)
{
    SheetState& s = x_.s;
    // Even buttons open or close a search box and odd ones search; the half gives the list, so
    // button 3 searches the parts.
    const int k = index / 2;
    MasterList& m = k == 0 ? *x_.work : *x_.parts;
    if (index % 2 == 0) {
        m.searchTextChanged = true;
        s.searchBoxOpen[size_t(k)] = !s.searchBoxOpen[size_t(k)];
        if (s.searchBoxOpen[size_t(k)]) {
            s.searchText[size_t(k)].clear();
            imText1[size_t(k)]->clear();
        } else {
            // Closing the box brings back the master's list without the search.
            m.reload();
        }
        showMasters();
        if (s.searchBoxOpen[size_t(k)])
            imText1[size_t(k)]->setFocus();
        return;
    }
    s.searchText[size_t(k)] = imText1[size_t(k)]->text();
    if (s.searchText[size_t(k)].trimmed().isEmpty()) {
        imText1[size_t(k)]->setFocus();
        return;
    }
    // The test for blank text trims, but the search gets the text as typed, outer spaces included.
    m.search(s.searchText[size_t(k)]);
    showMasters();
}

void SeibiForm::SSCommand6_Click(int index)
{
    Row_Move(x_.s, index);
    showLists();
}

void SeibiForm::CSComboBox3_Click(int k)
{
    // The combo box also signals when showMasters fills it; only a choice by the clerk may change
    // the table.
    if (mirroring_ || !setUp_)
        return;
    MasterList& m = k == 0 ? *x_.work : *x_.parts;
    m.choose(CSComboBox3[size_t(k)]->currentIndex());
    showMasters();
}

void SeibiForm::TDBGrid1_DblClick(int k)
{
    SheetState& s = x_.s;
    if (Lists_Locked(s))
        return;
    const int column = TDBGrid1[size_t(k)]->currentIndex().column();
    const int row = ListRow_Index(s, k, 0);
    if (row == kNoRow)
        return;
    if (k == 0) {
        // In the work list a double click on column 4 steps the treatment. In the parts list,
        // column 2 edits the name and column 3 the quantity.
        if (column != 4)
            return;
        s.sagyoRows[row].treat = SagyoTreat_Next(s.sagyoRows[row].treat);
    } else {
        if (column != 2 && column != 3)
            return;
        const bool name = column == 2;
        ValueInputDialog d(window());
        ValueInputDialog::Request r;
        r.title = name ? QStringLiteral("名称入力") : QStringLiteral("数量入力");
        r.prompt = name ? QStringLiteral("名称を入力して下さい｡") : QStringLiteral("数量を入力して下さい｡");
        r.text = name;
        r.start = name ? QVariant(s.buhinRows[row].name.trimmed()) : QVariant(double(s.buhinRows[row].qty));
        const QVariant v = d.ask(r);
        // The type is tested first because a typed name "-1" would also convert to the number -1;
        // only an integer answer means that nothing was entered.
        if (v.typeId() == QMetaType::Int && v.toInt() == -1)
            return;
        if (name)
            s.buhinRows[row].name = v.toString();
        else
            s.buhinRows[row].qty = float(v.toDouble());
    }
    // Reached after a real change only; the early returns above leave DataChanged untouched.
    if (!s.FormLoading)
        s.DataChanged = true;
    showLists();
}

} // namespace lm::seibi
