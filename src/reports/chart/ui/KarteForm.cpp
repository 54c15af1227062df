/*
 * Runs the chart screen from one snapshot, snap_: it fills the five pages from it, and edits flow
 * back into it as they are made. Form_Load prepares pictures, preview and print layout; the first
 * Form_Activate settles the vehicle, loads it and fills the customer page and visit strips. After
 * that a page change runs SSTab1_Click, which on a history page passes on to SSTabVisit_Click to
 * load and show that strip's visit. first_ holds these handlers back until a vehicle is in,
 * filling_ mutes the tab signals during a fill, and closing_ stops them once the close has begun.
 */
#include "reports/chart/ui/KarteForm.h"

#include "controls/value_entry.h"

#include "reports/chart/karte_flow.h"

#include "base/era_dates.h"
#include "base/files.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/date_forms.h"
#include "controls/value_follow.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "measure/result_stdtext.h"
#include "measure/ui/result_panel.h"
#include "platform/env/env.h"
#include "print/layout_file.h"
#include "print/screen_picture.h"
#include "recordbook/ui/screen_return.h"
#include "service/screens/afm_logic.h"
#include "service/screens/skr_load.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
namespace lm::reports
{

namespace
{

const QString kKarteTitle = QStringLiteral("車両カルテ");
const QString kHint = QStringLiteral("計測値にマウスのカーソルを合わせると現時点の合否基準が表示されます｡");
const QString kReadOnlyNote =
    QStringLiteral("この機能は参照と印字のみに限定されているため表示されている内容は変更できません｡");
const QString kMemoNote =
    QStringLiteral("合計40行分の任意の文字列を入力できます｡改行だけでも1行として扱われます｡");

// rows, the frame's bottom rule, close it again.
QPixmap closedAt(const QPixmap& picture, int height)
{
    // The last 4 rows of the picture count as the frame's bottom rule. For a picture 700 high and
    // a height of 600, rows 0 to 595 stay in place and rows 696 to 699 are drawn at 596 to 599.
    constexpr int kRule = 4;
    // A missing picture, one that already fits, or a height with no room above the rule comes back
    // unchanged; nothing is ever enlarged.
    if (picture.isNull() || picture.height() <= height || height <= kRule)
        return picture;
    QPixmap out(picture.width(), height);
    // A new QPixmap holds undefined pixels until it is filled.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, picture, 0, 0, picture.width(), height - kRule);
    p.drawPixmap(0, height - kRule, picture, 0, picture.height() - kRule, picture.width(), kRule);
    return out;
}

QString imDateText(const ImDate* d)
{
    // An empty date gives an empty string whatever the control itself would show for it, so tab
    // and tick captions stay blank.
    return d->Value().isNull() ? QString() : d->text();
}

void setDate(ImDate* field, const QDate& date)
{
    // An empty stored date shows nothing.
    field->setValue(date.isValid() ? QVariant(date) : QVariant());
}

} // namespace

KarteForm::KarteForm() : Screen(ScreenId::KarteForm)
{
    guardsEntries = true;
    setWindowTitle(kKarteTitle);
    showGuidePanel = true;
    // build() has to come first: followValues() binds to the controls it creates.
    build();
    followValues();
}

// Defined here because the header only declares Preview, and unique_ptr needs the complete type to
// delete it.
KarteForm::~KarteForm() = default;

void KarteForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const auto icon = [&](QPushButton* b, const char16_t* file) {
        b->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(file))))); // none when missing
    };
    // Buttons 0 and 4 share one picture: both register, one from the customer page and one from
    // the memo page.
    icon(SSCommand1[0], u"登録.gif");
    icon(SSCommand1[4], u"登録.gif");
    icon(SSCommand1[1], u"印刷.gif");
    icon(SSCommand1[2], u"印刷ﾌﾟﾚﾋﾞｭｰ.gif");
    icon(SSCommand1[3], u"中断.gif");
    // The picture is cut to the label's height, which build() has already set from the place
    // table.
    Picture2->setPixmap(
        closedAt(QPixmap(Picture_Path(bmp, QStringLiteral("検査証.gif"))), Picture2->height()));
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &KarteForm::Preview_PrevBtnClick);
    snap_.hint = kHint;
    ImText5->setPlainText(kHint);
    // No button has been pressed yet; SSCommand1_Click stores the button's index, 0 to 4, here.
    snap_.PrintMode = -1;
    const bool dup = settings::prtIni().cond1.I[settings::prtinit::c1::kKarteDupForm] != 0;
    snap_.layout = dup ? QStringLiteral("カルテ(ヴァントレル)") : QStringLiteral("カルテ(白紙A4縦)");
    // A layout that does not load only turns off print and preview. The chart still opens and can
    // be edited and saved.
    const bool layoutLoaded = print::Layout_TryLoad(snap_.layout, false);
    snap_.layoutOk = layoutLoaded;
    SSCommand1[1]->setEnabled(layoutLoaded);
    SSCommand1[2]->setEnabled(layoutLoaded);
    first_ = true;
    runState().WorkAbort = false;
}

void KarteForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // The zero timer lets the show event finish before Form_Activate, which may run a modal search
    // or close the screen. With the form as context the call is dropped if the form is destroyed
    // first, and a form hidden in the meantime is not activated.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void KarteForm::Form_Activate()
{
    // The placing is repeated at each activation; everything after the check runs once per load.
    placeInArea(1000);
    if (!first_ || closing_)
        return;
    QString shown, stored;
    // exchange() empties picked_, so a vehicle handed over by prepare() is used for one activation
    // only.
    if (const std::optional<PickedVehicle> picked = std::exchange(picked_, std::nullopt)) {
        // The board's vehicle search has chosen the vehicle.
        stored = RegNo_Convert(picked->carId, 1);
        // Without a display form the id itself is shown.
        shown = picked->carIdDisp.isEmpty() ? picked->carId : picked->carIdDisp;
    } else {
        VehicleSearchDialog dialog(this, SearchFromChart);
        dialog.setSindanLimit(settings::prtIni().SindanLimit());
        dialog.setScheduleVariant(settings::prtIni().SindanLimit());
        dialog.exec();
        // Any result but 0 ends the screen before a vehicle is loaded.
        if (dialog.resultCode() != 0) {
            first_ = false;
            closeScreen();
            return;
        }
        stored = dialog.searchCarId();
        shown = dialog.carIdDisp();
    }
    // Only the vehicle's data starts afresh; the layout, the hint and the page to open stay in the
    // snapshot.
    snap_.d = KarteData{};
    // The data is keyed by the number converted with 0, while fillPlates still gets the form held
    // in `stored`.
    snap_.d.carId = RegNo_Convert(stored, 0);
    fillPlates(shown, stored);
    if (!Karte_LoadCar(snap_.d)) {
        first_ = false;
        closeScreen();
        return;
    }
    fillCustomerPage();
    // fillCustomerPage lowered the flag on its way out, so it is raised again: adding a strip's
    // first tab and the setCurrentIndex calls below emit currentChanged.
    filling_ = true;
    for (int i = 0; i < 5; ++i) {
        const QString text = imDateText(ImDate2[size_t(i)]);
        snap_.visitDates[size_t(i)] = text;
        // A visit exists when its date does. A slot without one keeps its tab, so tab numbers
        // always match slots, but the tab is disabled.
        const bool visit = !ImDate2[size_t(i)]->Value().isNull();
        for (QTabBar* bar : visitTabs) {
            // Tabs are added only while the strip is short of them; a later fill just renews the
            // captions.
            if (bar->count() <= i)
                bar->addTab(text);
            bar->setTabText(i, text);
            bar->setTabEnabled(i, visit);
        }
        // Visit i has two ticks: for i = 2 they are 2 (work) and 7 (inspection). Both start ticked
        // when the visit exists.
        for (int k : {i, i + 5}) {
            LvCheck1[size_t(k)]->setContents(QStringLiteral("1;") + text);
            LvCheck1[size_t(k)]->setEnabled(visit);
            if (visit)
                LvCheck1[size_t(k)]->setValue(QStringLiteral("1"));
        }
    }
    for (QTabBar* bar : visitTabs)
        bar->setCurrentIndex(0);
    // The page asked for by prepare() is held within the five pages.
    SSTab1->setCurrentIndex(std::clamp(snap_.openPage, 0, 4));
    filling_ = false;
    // first_ must fall before the call below, which returns at once while it is set. The call is
    // made by hand because filling_ kept the tab signals from running it.
    first_ = false;
    SSTab1_Click();
}

void KarteForm::fillPlates(const QString& shown, const QString& storedId)
{
    // Plate_Boxes sets this flag; it decides which of boxes 0 and 1 stands on the left.
    bool classFirst = false;
    const std::array<QString, 4> boxes = service::Plate_Boxes(shown, storedId, classFirst);
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)]->setText(boxes[size_t(i)]);
        ImText4[size_t(i)]->setText(boxes[size_t(i)]);
    }
    // Only the horizontal place changes; the places are given in twips.
    const auto at = [](QWidget* w, int twips) { w->move(twips / print::kTwipsPerPixel, w->y()); };
    // Boxes 2 and 3 keep their places. Of boxes 0 and 1 the left one is raised, so it covers the
    // other where they overlap.
    if (!classFirst) {
        at(imText1[0], 90);
        at(ImText4[0], 180);
        at(imText1[1], 1245);
        at(ImText4[1], 1440);
        imText1[0]->raise();
        ImText4[0]->raise();
    } else {
        at(imText1[1], 90);
        at(ImText4[1], 180);
        at(imText1[0], 705);
        at(ImText4[0], 930);
        imText1[1]->raise();
        ImText4[1]->raise();
    }
    // The registration number as the header's boxes now show it, left to right.
    std::array<ImText*, 4> order = ImText4;
    // The array is a copy, so sorting leaves ImText4 in index order. With classFirst set, box 1
    // (180 twips) sorts before box 0 (930 twips), and the text follows the screen and not the
    // indexes.
    std::sort(order.begin(), order.end(), [](ImText* a, ImText* b) { return a->x() < b->x(); });
    std::array<QString, 4> shownBoxes;
    for (int i = 0; i < 4; ++i)
        shownBoxes[size_t(i)] = order[size_t(i)]->text();
    snap_.regNoText = Karte_RegNoText(shownBoxes);
}

void KarteForm::fillCustomerPage()
{
    filling_ = true;
    // The page is replaced before any control is set, because the editable fields write their
    // values straight back into it through followValues.
    snap_.page = Karte_FillPage(snap_.d, settings::prtIni().KirokuboVersion());
    // Boxes 0 to 3 belong to the plate and are filled by fillPlates. The null checks are needed
    // because a field exists only when the place table lists it.
    for (int i = 4; i < 22; ++i)
        if (imText1[size_t(i)]) {
            imText1[size_t(i)]->setText(snap_.page.imText1[size_t(i)]);
            imText1[size_t(i)]->setTag(snap_.page.tag1[size_t(i)]);
        }
    ImText3->setText(snap_.page.capacity);
    if (CSComboBox1)
        CSComboBox1->setText(snap_.page.baseLocation);
    // A number the vehicle does not have is passed as an empty QVariant, which keeps it apart from
    // a stored 0.
    for (int i = 1; i <= 23; ++i)
        if (ImNumber1[size_t(i)])
            ImNumber1[size_t(i)]->setValue(
                snap_.page.number1[size_t(i)] ? QVariant(*snap_.page.number1[size_t(i)]) : QVariant());
    showSecondBrackets();
    LvChoice1->setValue(snap_.page.kw);
    for (int i = 0; i < 3; ++i)
        setDate(imDate1[size_t(i)], snap_.page.date1[size_t(i)]);
    // Index 5 is the header's date and 9 to 11 are the result page's; these change with the visit
    // and are set when one is shown.
    for (int i : {0, 1, 2, 3, 4, 6, 7, 8})
        setDate(ImDate2[size_t(i)], snap_.page.date2[size_t(i)]);
    for (int i = 0; i < 5; ++i)
        imNumber2[size_t(i)]->setValue(snap_.page.mileage[size_t(i)]);
    for (int i = 0; i <= 8; ++i)
        imText2[size_t(i)]->setText(snap_.page.imText2[size_t(i)]);
    ImText6->setPlainText(snap_.page.memo);
    // Label2 is a child of this frame and disappears with it.
    Picture4->setVisible(snap_.d.BodyShapeNo != 1);
    applyFormats();
    filling_ = false;
}

// The bracketed second capacity, load and gross weight with their brackets: a vehicle without one shows
// neither the value nor its brackets, only the unit. The brackets are the captions of the value's own box
// (closing) and of the box before it (opening).
void KarteForm::showSecondBrackets()
{
    // Each pair is the value's own box, then the box whose caption opens the bracket; -1 means
    // there is none. If number 3 is empty, for example, the captions of both 3 and 2 lose their
    // brackets.
    const int seconds[3][2] = {{1, -1}, {3, 2}, {6, 5}};
    const auto caption = [](ImNumber* n, bool bracketed) {
        if (!n)
            return;
        // The full caption is saved at the first call. Later calls start from it, so brackets
        // removed once can come back when a value is there.
        if (!n->property("bracketedCaption").isValid())
            n->setProperty("bracketedCaption", n->Caption());
        QString text = n->property("bracketedCaption").toString();
        if (!bracketed)
            text.remove(u'(').remove(u')').remove(u'（').remove(u'）');
        n->setCaption(text);
    };
    for (const auto& pair : seconds) {
        const bool shown = snap_.page.number1[size_t(pair[0])].has_value();
        caption(ImNumber1[size_t(pair[0])], shown);
        if (pair[1] >= 0)
            caption(ImNumber1[size_t(pair[1])], shown);
    }
}

void KarteForm::applyFormats()
{
    DateForm_Apply(imDate1[1], snap_.page.firstRegKind);
    imDate1[1]->setFormat(DateForm_Pattern(snap_.page.firstRegKind));
    // The date is set again because fillCustomerPage put it in under the previous format.
    setDate(imDate1[1], snap_.page.date1[1]);
    // Second dimensions above the first ones.
    for (int i = 0; i < 3; ++i) {
        // The pairs are 7 and 14, 8 and 15, 9 and 16.
        ImNumber* first = ImNumber1[size_t(7 + i)];
        ImNumber* second = ImNumber1[size_t(14 + i)];
        second->setVisible(snap_.page.secondDims);
        // The second box is the fixed anchor and is never moved, so repeated calls give the same
        // result. With it at y 100 and 20 high, the first box goes to y 120 at height 20 when both
        // show, or to y 100 at height 40 when it stands alone.
        const QRect s = second->geometry();
        QFont f = second->font();
        if (snap_.page.secondDims) {
            first->setGeometry(s.x(), s.bottom() + 1, s.width(), s.height());
            first->setFont(f);
        } else {
            first->setGeometry(s.x(), s.y(), s.width(), 2 * s.height());
            first->setFont(font());
        }
    }
    // The bracketed second values above 1, 3, 4 and 6.
    const int pairs[4][2] = {{1, 20}, {3, 21}, {4, 22}, {6, 23}};
    for (int k = 0; k < 4; ++k) {
        ImNumber* first = ImNumber1[size_t(pairs[k][0])];
        ImNumber* second = ImNumber1[size_t(pairs[k][1])];
        second->setVisible(snap_.page.bracketValues);
        // A second-row value the vehicle does not have shows without its closing bracket.
        Label0[size_t(k)]->setVisible(snap_.page.bracketValues &&
                                      snap_.page.number1[size_t(pairs[k][1])].has_value());
        // The same anchoring as above; a first box standing alone also returns to the form's own
        // font size.
        const QRect s = second->geometry();
        if (snap_.page.bracketValues) {
            first->setGeometry(s.x(), s.bottom() + 1, s.width(), s.height());
            first->setFont(second->font());
        } else {
            first->setGeometry(s.x(), s.y(), s.width(), 2 * s.height());
            first->setFont(font());
        }
    }
}

void KarteForm::selectPage(int page)
{
    // setCurrentIndex emits currentChanged only for a real change, so the page already open has to
    // be run directly.
    if (SSTab1->currentIndex() != page)
        SSTab1->setCurrentIndex(page);
    else
        SSTab1_Click();
}

void KarteForm::selectVisit(int page, int tab)
{
    QTabBar* bar = visitTabs[size_t(page - 1)];
    if (bar->currentIndex() != tab) {
        bar->setCurrentIndex(tab);
        // If the strip took the tab, its signal has already run the handler. If it did not, no
        // signal came, and the visit that is still current is shown below.
        if (bar->currentIndex() == tab)
            return;
    }
    SSTabVisit_Click(page);
}

void KarteForm::SSTab1_Click()
{
    if (first_ || closing_)
        return;
    const int page = SSTab1->currentIndex();
    const bool history = page >= 1 && page <= 3;
    SSFrame1[0]->setVisible(history);
    // The customer page has its own note, SSPanel1, so this one is hidden there.
    SSPanel2->setVisible(page != 0);
    if (history)
        SSPanel2->setText(kReadOnlyNote);
    else if (page == 4)
        SSPanel2->setText(kMemoNote);
    // On the history pages ClickFocus takes the register button and the contact fields out of the
    // Tab order.
    const Qt::FocusPolicy tabStop = page == 0 || page == 4 ? Qt::StrongFocus : Qt::ClickFocus;
    SSCommand1[0]->setFocusPolicy(tabStop);
    for (int i = 14; i <= 19; ++i)
        imText1[size_t(i)]->setFocusPolicy(tabStop);
    for (int i = 5; i <= 8; ++i)
        imText2[size_t(i)]->setFocusPolicy(tabStop);
    if (history)
        SSTabVisit_Click(page);
    else if (page == 4 && ImText6->isEnabled())
        ImText6->setFocus();
}

void KarteForm::SSTabVisit_Click(int page)
{
    if (first_ || closing_)
        return;
    // -1 means the strip has no tabs yet. Strips are numbered from 0, their pages from 1.
    const int t = visitTabs[size_t(page - 1)]->currentIndex();
    if (t < 0)
        return;
    // The header repeats the visit's date and mileage from the customer page's history boxes, so
    // those must be filled first.
    ImDate2[5]->setValue(ImDate2[size_t(t)]->Value());
    imNumber2[5]->setValue(imNumber2[size_t(t)]->Value());
    SSCommand2[0]->setEnabled(t > 0);
    // t < 4 has to be tested first: at t = 4 the next index, 5, is the header's own date and not a
    // visit.
    SSCommand2[1]->setEnabled(t < 4 && !ImDate2[size_t(t + 1)]->Value().isNull());
    // Tab 0 is slot 1 in the loading functions.
    const int slot = t + 1;
    if (page == 1) {
        // Each record is loaded into snap_.d before its grid reads it; a failed load closes the
        // screen.
        if (!Karte_LoadSagyo(snap_.d, slot)) {
            closeScreen();
            return;
        }
        showGrid(0, Karte_FillSiji(snap_.d.work));
        if (!Karte_LoadBuhin(snap_.d, slot)) {
            closeScreen();
            return;
        }
        showGrid(1, Karte_FillBuhin(snap_.d.parts, snap_.d.service, env::today()));
        return;
    }
    // The result page and the tyre page read the same inspection record.
    if (!Karte_LoadKensa(snap_.d, slot)) {
        closeScreen();
        return;
    }
    if (page == 2) {
        if (!Karte_ResultShow(snap_.d, snap_.result)) {
            closeScreen();
            return;
        }
        showResults();
    }
    // Page 2 reaches this too, so the tyre fields take the visit shown there. Opening page 3 loads
    // them again for the visit of its own strip.
    const KarteTyrePad tp = Karte_FillTyrePad(snap_.d.kensa);
    for (int i = 0; i < 24; ++i) {
        ImNumber3[size_t(i)]->setValue(tp.value[size_t(i)]);
        iCheck2[size_t(i)]->setChecked(tp.isNew[size_t(i)]);
    }
}

void KarteForm::showResults()
{
    results->show(snap_.result);
    const measure::ResultView& v = snap_.result.view;
    Label2->setText(v.Label2[1].caption);
    imText0->setVisible(v.imText0.visible);
    if (v.imText0.visible) {
        // Line ends are reduced to a single \n, the character by which buildResultPage counts
        // lines to choose the font size.
        imText0->setPlainText(QString(v.imText0.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        imText0->raise();
    }
    const KarteVisitCert c = Karte_VisitCert(snap_.d.kensa);
    imText2[9]->setText(c.certNo);
    imText2[10]->setText(c.stickerIssued);
    imText2[11]->setText(c.inspector);
    setDate(ImDate2[9], c.certDate);
    setDate(ImDate2[10], c.stickerDate);
    setDate(ImDate2[11], c.applicationDate);
}

void KarteForm::showGrid(int grid, const QVector<KarteGridRow>& rows)
{
    QTableWidget* t = TDBGrid1[size_t(grid)];
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const KarteGridRow& row = rows[r];
        // The cells follow the column order of buildWorkPage: four for the work grid, five for the
        // parts grid, where the quantity comes before the mark and 2 reads "2.0".
        QStringList cells{QString::number(row.no), row.name, row.text};
        if (grid == 1)
            cells << QString::number(double(row.quantity), 'f', 1);
        cells << row.mark;
        // The table owns its items and deletes the one a new item replaces, so refilling leaks
        // nothing.
        for (int c = 0; c < cells.size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void KarteForm::SSCommand2_Click(int index)
{
    const int page = SSTab1->currentIndex();
    if (page < 1 || page > 3)
        return;
    QTabBar* bar = visitTabs[size_t(page - 1)];
    // Index 0 steps back, 1 forward. A step off either end, such as -1 from the first visit, is
    // ignored below.
    const int t = bar->currentIndex() + (index == 0 ? -1 : 1);
    if (t < 0 || t > 4)
        return;
    selectVisit(page, t);
}

void KarteForm::Label1_MouseMove(int index)
{
    if (SSTab1->currentIndex() != 2)
        return;
    // The values are matched to StdTextInput's members by position, so their order must follow
    // that type.
    const measure::StdTextInput in{snap_.result.vehicle,     snap_.result.kensa,
                                   snap_.result.model,       snap_.result.judged.beamMode,
                                   snap_.result.BodyClass,   snap_.result.judged.exhaustStdIndex,
                                   snap_.result.NoisePeriod, snap_.result.NoiseClass};
    // When no text comes back, the box keeps what it shows.
    if (const auto text = measure::Result_StdText(snap_.result.view, index, in, snap_.result.items, kHint,
                                                  settings::mesIni()))
        ImText5->setPlainText(QString(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void KarteForm::Picture_MouseMove()
{
    ImText5->setPlainText(kHint);
}

// Each editable field and section tick hands its value into the snapshot as it changes, typed or filled:
// the save, the print and the preview read the snapshot.
void KarteForm::followValues()
{
    // The reference outlives a refill, since fillCustomerPage assigns into snap_.page and does not
    // replace the object.
    KartePage& p = snap_.page;
    for (size_t i = 14; i <= 19; ++i)
        Value_Follow(this, imText1[i], p.imText1[i]);
    for (size_t i = 5; i <= 8; ++i)
        Value_Follow(this, imText2[i], p.imText2[i]);
    Value_Follow(this, ImText6, p.memo);
    // A tick's single choice has the value "1"; anything else counts as not ticked.
    const auto ticked = [](const LvChoice& c) { return c.Value() == QStringLiteral("1"); };
    for (size_t i = 0; i < 5; ++i) {
        Value_Follow(this, LvCheck1[i], snap_.choice.work[i], ticked);
        Value_Follow(this, LvCheck1[i + 5], snap_.choice.inspection[i], ticked);
    }
}

bool KarteForm::applySave(const KarteSaveFinish& finish)
{
    if (applyOutcome(finish.outcome))
        return false;
    // Stored: closing asks nothing until the next edit.
    if (finish.stored)
        entriesSaved();
    // True means only that the screen stays open. It is returned even when nothing was stored, so
    // a print goes on to its choice of sections.
    return true;
}

void KarteForm::SSCommand1_Click(int index)
{
    if (first_ || closing_)
        return;
    // A save (and the print that saves first) stops at a box the clerk left holding no whole value.
    if (index != 3 && ValueEntry_RefuseUnwhole(this))
        return;
    // Noted only after the entry check, so a refused press leaves the earlier mode standing.
    snap_.PrintMode = index;
    switch (index) {
    case 0:
    case 4:
        applySave(KarteCmd_Register(snap_, Karte_EditsOf(snap_.page)));
        return;
    case 1:
    case 2: {
        // Print and preview store the edits first and stop here if that closes the screen.
        if (!applySave(KarteCmd_Save(snap_, Karte_EditsOf(snap_.page))))
            return;
        // The button's tag starts the title: with the tag 印字 it reads 印字する整備内容と検査結果.
        SSPanel0->setText(SSCommand1[size_t(index)]->property("tag").toString() +
                          QStringLiteral("する整備内容と検査結果"));
        // The pages, the header and the buttons are switched off so that only the choice frame can
        // be used. Button 4 sits on a page and is covered by disabling SSTab1.
        SSTab1->setEnabled(false);
        SSFrame1[0]->setEnabled(false);
        QApplication::beep();
        // Centred at each opening: a frame 400 wide in the 1016 wide form starts at x 308.
        SSFrame1[1]->move((width() - SSFrame1[1]->width()) / 2, (height() - SSFrame1[1]->height()) / 2);
        SSFrame1[1]->show();
        SSFrame1[1]->raise();
        for (int i = 0; i < 4; ++i)
            SSCommand1[size_t(i)]->setEnabled(false);
        SSCommand3[4]->setFocus();
        return;
    }
    case 3:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        return;
    default:
        return;
    }
}

void KarteForm::closeScreen()
{
    if (closing_)
        return;
    // Set before the window is asked to close, so that handlers triggered by the closing return at
    // once and a second call does nothing.
    closing_ = true;
    // The screen closes itself after storing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    recordbook::Screen_CloseWindow(this);
}

void KarteForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set here as well for an unload that did not come through closeScreen.
    closing_ = true;
    hide();
    Timer1->stop();
    // preview_ is null if Form_Load never ran.
    if (preview_)
        preview_->Close();
}

} // namespace lm::reports
