/*
 * Runs the set-pattern screen from opening to closing: it loads a category's style, master tables
 * and part links, then lets a pattern be started, picked, stored or deleted. The screen's working
 * data sits in snap_; handlers copy the category and name from the controls into it before they
 * call the SetFlow functions, and redraw the controls from it afterwards. prepare has to come
 * first, because the load and the first activation read the mode and hand-over it keeps. A chosen
 * category leads on to the new-or-existing choice, and that to an empty name box or the list of
 * patterns. Closing goes one way: closed_ is set once, and handlers test it after steps that may
 * have closed the screen.
 */
#include "masters/ui/SetMstForm.h"
#include "masters/ui/set_mst_form_parts.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "lmstool/ui/ItemPopup.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "masters/set_convert.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QTimer>

namespace lm::masters
{

SetMstForm::SetMstForm() : Screen(ScreenId::SetMstForm)
{
    setWindowTitle(setmst::kTitle);
    build();
    // Held as a replaceable function, so adding a part and editing a quantity both ask through
    // whatever is set here.
    askQuantity = [this](const QString& title, double start) -> std::optional<double> {
        ValueInputDialog d(this);
        ValueInputDialog::Request r;
        r.title = title.trimmed();
        r.prompt = QStringLiteral("数量を入力して下さい。");
        r.format = QStringLiteral("#0.0");
        r.upper = 99.9;
        r.lower = 0;
        r.start = start;
        const QVariant v = d.ask(r);
        // -1 lies below the lower limit of 0, so it cannot be an entered quantity and is free to
        // mean that the clerk gave none.
        if (v.toDouble() == -1)
            return std::nullopt;
        return v.toDouble();
    };
}

void SetMstForm::prepare(const SetMasterOpen& open)
{
    snap_.formMode = int(open.mode);
    handOver_ = open.pattern;
    // The equipment screen keeps the menus off until it closes itself.
    if (handOver_)
        togglesMenus = false;
}

void SetMstForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const char16_t* pictures[3] = {u"登録.gif", u"削除.gif", u"終了.gif"};
    for (int i = 0; i < 3; ++i)
        SSCommand1[size_t(i)]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(pictures[i])))));
    // A setting of 1 sorts by the code column, any other value by the name column; works and parts
    // have a setting each.
    snap_.sortColumn[0] = setmst::sysKeyInt(settings::sysinit::kWorkMstOrder) == 1 ? QStringLiteral("コード")
                                                                                   : QStringLiteral("指示名");
    snap_.sortColumn[1] = setmst::sysKeyInt(settings::sysinit::kPartsMstOrder) == 1
                              ? QStringLiteral("コード")
                              : QStringLiteral("部品名");
    {
        // A Qt combo box makes its first entry current as soon as it gets one. Unblocked, that
        // would load a category before Form_Activate has prepared the snapshot.
        QSignalBlocker block(CSComboBox1);
        // Each entry is code;letter;name, read back later as columns 0, 1 and 2.
        for (const SetCategory& c : SetCategories_List(settings::prtIni().KirokuboVersion()))
            CSComboBox1->addEntry(QString::number(c.code) + u';' + c.letter + u';' + c.name);
        // Nothing may be current yet: Form_Activate relies on the change from -1 to a position to
        // send the signal that loads the category.
        CSComboBox1->setCurrentIndex(-1);
    }
    snap_.firstActivate = true;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// The answer depends on snap_.category, so the category must be set before this is asked.
bool SetMstForm::wordMode() const
{
    return settings::prtIni().MarkMode(snap_.category) != 0;
}

void SetMstForm::Form_Activate()
{
    if (snap_.formMode != 1)
        placeInArea(100);
    // The set-up below runs once; later activations only place the window again.
    if (!snap_.firstActivate || closed_)
        return;
    runState().WorkAbort = false;
    // -1 matches no list position, so the first category chosen is not mistaken for one already
    // loaded.
    snap_.loadedIndex = -1;
    snap_.masterTablePos = {-1, -1};
    const int mode0 = settings::prtIni().MarkMode(0);
    const int limit = setmst::sysKeyInt(settings::sysinit::kMarkInputLimit);
    MarkPalette->Popup_SetupDocked(SetPalette_Table(mode0, limit), mode0 != 0 && limit == 1 ? 2 : 1);
    connect(MarkPalette, &ItemPopup::markChosen, this,
            [this](const QString&, const QString& code) { markChosen(code); });
    snap_.rows = {};
    SSTab1->setCurrentIndex(0);
    imText1_0->clear();
    if (handOver_) {
        const int code = handOver_->category;
        if (!SetFlow_CategoryOffered(code, settings::prtIni().KirokuboVersion())) {
            closeScreen(false);
            return;
        }
        // The list position equals the code except for code 4, which stands at position 3; code 2
        // gives position 2. Setting it runs CSComboBox1_Click before the call returns, hence the
        // test of closed_ right after.
        CSComboBox1->setCurrentIndex(code == 4 ? 3 : code);
        if (closed_)
            return;
        // A handed-over name opens that pattern from the list; a blank one starts a new pattern in
        // the same category.
        if (!handOver_->patternName.trimmed().isEmpty()) {
            {
                QSignalBlocker block(LvChoice1);
                LvChoice1->setValue(QStringLiteral("1"));
            }
            CSComboBox2->setVisible(true);
            imText1_0->setVisible(false);
            QStringList names;
            if (!SetPatterns_Names(snap_.category, names, SetNamesFailure::DbError)) {
                closeScreen(false);
                return;
            }
            CSComboBox2->clear();
            CSComboBox2->addItems(names);
            CSComboBox2->setCurrentIndex(handOver_->position);
            // Called by hand because the list is connected to activated, which Qt sends for a
            // user's choice but not for setCurrentIndex.
            CSComboBox2_Click();
            if (closed_)
                return;
        } else {
            QSignalBlocker block(LvChoice1);
            LvChoice1->setValue(QStringLiteral("0"));
            CSComboBox2->setVisible(false);
            imText1_0->setVisible(true);
            SSCommand1[0]->setEnabled(false);
            SSCommand1[1]->setEnabled(false);
            marksSetAll(u'ﾚ');
            imText1_0->setFocus();
            entriesShown();
        }
        // A handed-over category is fixed for the life of the screen, and its name goes into the
        // title.
        CSComboBox1->setEnabled(false);
        setWindowTitle(CSComboBox1->column(CSComboBox1->currentIndex(), 2) + u' ' + setmst::kTitle);
    } else {
        // Without a hand-over this one change starts the whole chain: CSComboBox1_Click,
        // loadCategory, then LvChoice1_Click with an empty new pattern.
        CSComboBox1->setCurrentIndex(0);
        if (closed_)
            return;
    }
    const std::array<int, 2> tableKeys = {settings::sysinit::kWorkMstTable,
                                          settings::sysinit::kPartsMstTable};
    for (int k = 0; k < 2; ++k) {
        CSComboBox* chooser = CSComboBox3[size_t(k)];
        const QString wanted = setmst::sysKeyText(tableKeys[size_t(k)]);
        // A preset table that is not in the list falls back to the first one, just like no preset.
        int pos = wanted.isEmpty() ? -1 : chooser->findCode(wanted);
        if (pos < 0)
            pos = 0;
        {
            QSignalBlocker block(chooser);
            chooser->setCurrentIndex(pos);
        }
        // With the signal blocked and the remembered position set to -1, the call below loads the
        // table once, whether or not the chooser was already at that position.
        snap_.masterTablePos[size_t(k)] = -1;
        CSComboBox3_Click(k);
        // Without a preset an empty first table gives way to the second one.
        if (wanted.isEmpty() && snap_.master[size_t(k)].isEmpty() && chooser->count() > 1)
            chooser->setCurrentIndex(1);
    }
    SSTab1->setTabVisible(2, setmst::prtInt(settings::prtinit::c1::kWorkOrderHandwritten) != 1);
    SSTab1->setTabVisible(3, setmst::prtInt(settings::prtinit::c1::kPartsHandwritten) != 1);
    snap_.firstActivate = false;
    // The conversion mode needs no clerk: it converts and closes without a question.
    if (snap_.formMode == 1) {
        SetPatterns_Convert();
        closeScreen(false);
    }
}

void SetMstForm::Form_Unload(int& cancel)
{
    (void)cancel;
    if (MarkPalette)
        MarkPalette->Popup_Hide();
}

// ---- category and style ---------------------------------------------------------------------------------

void SetMstForm::CSComboBox1_Click()
{
    // The category already loaded is skipped, so picking it again keeps the entries on the screen.
    const int index = CSComboBox1->currentIndex();
    if (index < 0 || index == snap_.loadedIndex || closed_)
        return;
    snap_.categoryBusy = true;
    if (!loadCategory(index))
        return;
    snap_.categoryBusy = false;
    {
        QSignalBlocker block(LvChoice1);
        // Set silently and followed by a direct call, so that the new-pattern start runs exactly
        // once even if the choice was already "0".
        LvChoice1->setValue(QStringLiteral("0"));
    }
    LvChoice1_Click();
}

// Loads everything that depends on the category; false tells the caller to stop. The style is read
// into a local and reaches snap_ only once the tables are known too, so a stop on the way leaves
// the old style in place, though snap_.category has changed by then.
bool SetMstForm::loadCategory(int index)
{
    const int code = CSComboBox1->column(index, 0).toInt();
    const auto& p = settings::prtIni();
    const settings::Paths& paths = settings::paths();
    // Must precede the style load, whose wordMode() argument looks the setting up for this
    // category.
    snap_.category = code;
    SetStyle style;
    if (applyOutcome(SetFlow_LoadStyle(code, p.KirokuboVersion(), p.KirokuboKind(), wordMode(), paths.BmpDir,
                                       paths.PosDir, snap_.formMode, style)))
        return false;
    // The master tables of the category: a record-book table only for its own category.
    const std::optional<std::array<QStringList, 2>> tables =
        SetFlow_MasterTables(code, {cfgpath::join(paths.DataBaseDir, settings::sysIni().SagyoMstFile.isEmpty()
                                                                         ? QStringLiteral("作業マスター.mdb")
                                                                         : settings::sysIni().SagyoMstFile),
                                    cfgpath::join(paths.DataBaseDir, settings::sysIni().BuhinMstFile.isEmpty()
                                                                         ? QStringLiteral("部品マスター.mdb")
                                                                         : settings::sysIni().BuhinMstFile)});
    if (!tables) {
        closeScreen(false);
        return false;
    }
    for (int k = 0; k < 2; ++k) {
        const QStringList& entries = (*tables)[size_t(k)];
        QSignalBlocker block(CSComboBox3[size_t(k)]);
        CSComboBox3[size_t(k)]->clear();
        CSComboBox3[size_t(k)]->addEntries(entries);
        CSComboBox3[size_t(k)]->setCurrentIndex(entries.isEmpty() ? -1 : 0);
        // The position is forgotten because it belonged to the previous category's list; the same
        // number may now mean another table.
        snap_.masterTablePos[size_t(k)] = -1;
    }
    // During the first activation the masters wait: Form_Activate loads them after it has looked
    // up the preset tables.
    if (!snap_.firstActivate)
        for (int k = 0; k < 2; ++k)
            CSComboBox3_Click(k);
    snap_.style = style;
    // The first frame is hidden only for code 4 with a record-book kind other than 15; the OBD
    // frame needs hotspots in the style.
    SSFrame2[0]->setVisible(code != 4 || p.KirokuboKind() == 15);
    SSFrame2[2]->setVisible(!snap_.style.groups[GroupObd].isEmpty());
    showPictures();
    makeHotspots();
    SetFlow_LoadLinks(snap_, paths.DataDir, code);
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
    patternClear(false);
    CSComboBox2->clear();
    // Noted last, so a load that stopped half way does not count as the loaded category.
    snap_.loadedIndex = index;
    return true;
}

// ---- new or existing, patterns ------------------------------------------------------------------------

void SetMstForm::LvChoice1_Click()
{
    // Choosing the handed-over category also ends up here. Form_Activate then sets the choice, the
    // name controls and the marks itself.
    if (handOver_ && snap_.firstActivate)
        return;
    if (LvChoice1->Value() == QStringLiteral("0")) {
        patternClear(true);
        CSComboBox2->clear();
        CSComboBox2->setVisible(false);
        imText1_0->setVisible(true);
        imText1_0->clear();
        // Registering stays off until a name is typed; the name box's Change handler turns it on.
        SSCommand1[0]->setEnabled(false);
        SSCommand1[1]->setEnabled(false);
        marksSetAll(u'ﾚ');
        imText1_0->setFocus();
        // Taken after the marks are set, so the untouched start of a new pattern does not count as
        // unsaved.
        entriesShown();
        return;
    }
    CSComboBox2->setVisible(true);
    imText1_0->setVisible(false);
    // A pattern still shown in the list keeps its marks and rows.
    if (!CSComboBox2->currentText().isEmpty())
        return;
    marksSetAll(u' ');
    patternClear(true);
    SSCommand1[0]->setEnabled(false);
    SSCommand1[1]->setEnabled(false);
    CSComboBox2->clear();
    QStringList names;
    SetPatterns_Names(snap_.category, names);
    CSComboBox2->addItems(names);
    CSComboBox2->setCurrentIndex(-1);
    if (snap_.formMode == 0 && isVisible()) {
        // The list takes the name box's place first, so that it drops down under the whole list.
        CSComboBox2->parentWidget()->layout()->activate();
        CSComboBox2->showPopup();
    }
    CSComboBox2->setFocus();
    entriesShown();
}

void SetMstForm::CSComboBox2_Click()
{
    if (CSComboBox2->currentIndex() < 0 || closed_)
        return;
    snap_.patternBusy = true;
    // The previous pattern goes first, so that none of its marks or rows stay behind under the new
    // name.
    patternClear(true);
    // The load receives nothing but snap_, so the chosen name and category must be in it by now.
    toSnap();
    if (applyOutcome(SetFlow_LoadPattern(snap_)))
        return;
    showMarks();
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
    showList(0, -1);
    showList(1, -1);
    // Storing and deleting open up only after the pattern has loaded.
    SSCommand1[0]->setEnabled(true);
    SSCommand1[1]->setEnabled(true);
    snap_.patternBusy = false;
    entriesShown();
}

void SetMstForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    if (index == 0)
        registerPattern();
    else if (index == 1)
        deletePattern();
    else if (index == 2)
        closeScreen();
}

void SetMstForm::toSnap()
{
    snap_.categoryLetter = CSComboBox1->column(CSComboBox1->currentIndex(), 1);
    snap_.categoryName = CSComboBox1->column(CSComboBox1->currentIndex(), 2);
    snap_.existing = LvChoice1->Value() == QStringLiteral("1");
    // The name comes from whichever control belongs to the choice, so text left in the hidden one
    // is not used.
    snap_.name = snap_.existing ? CSComboBox2->currentText() : imText1_0->text();
}

bool SetMstForm::registerPattern()
{
    toSnap();
    const SetRegisterFinish r = SetFlow_Register(snap_, SetFlowSettings_Current(snap_.formMode));
    // What has just been stored becomes the baseline before the outcome is applied, which may
    // close the screen.
    if (r.stored)
        entriesShown();
    if (!applyOutcome(r.outcome) && r.showParts)
        SSTab1->setCurrentIndex(3);
    return r.stored;
}

void SetMstForm::deletePattern()
{
    toSnap();
    // 削除 acts on the pattern chosen in the list.
    SetMstSnapshot chosen = snap_;
    // The copy is altered instead of snap_, so a deletion that is refused leaves the screen's own
    // choice and name as they were.
    chosen.existing = true;
    chosen.name = CSComboBox2->currentText();
    const SetDeleteFinish d = SetFlow_Delete(chosen, SetFlowSettings_Current(snap_.formMode));
    if (applyOutcome(d.outcome) || !d.deleted)
        return;
    SSTab1->setCurrentIndex(0);
    patternClear(true);
    CSComboBox2->clear();
    {
        QSignalBlocker block(LvChoice1);
        LvChoice1->setValue(QStringLiteral("0"));
    }
    LvChoice1_Click();
}

// Marks and rows already live in snap_, so only the name and the new-or-existing choice are
// refreshed, in a copy because the method is const.
SetEntries SetMstForm::entries() const
{
    SetMstSnapshot now = snap_;
    now.existing = LvChoice1->Value() == QStringLiteral("1");
    now.name = now.existing ? CSComboBox2->currentText() : imText1_0->text();
    return SetMst_Entries(now);
}

void SetMstForm::entriesShown()
{
    snap_.shownEntries = entries();
}

bool SetMstForm::hasUnsavedEntries() const
{
    // Compared by content, not by an edit flag: a mark changed and changed back counts as no
    // change. Without a baseline nothing counts as unsaved.
    return snap_.shownEntries && entries() != *snap_.shownEntries;
}

void SetMstForm::closeScreen(bool askFirst)
{
    if (closed_)
        return;
    // Dropping the baseline makes hasUnsavedEntries answer false from here on, so the later close
    // finds nothing to ask about.
    if (!askFirst)
        snap_.shownEntries.reset();
    // Asked before the screen counts as closing, so that a No leaves it working as it was.
    else if (!mayDropEntries())
        return;
    // Set before the close is posted, so commands arriving in between return at once and a second
    // close is not queued.
    closed_ = true;
    if (MarkPalette)
        MarkPalette->Popup_Hide();
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
