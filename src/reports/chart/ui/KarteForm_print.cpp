/*
 * Carries a print or preview from the section choice to its end. Button 4 of SSCommand3_Click
 * stores the page count and the current tabs in snap_, then snap_.PrintMode picks printRun or
 * previewRun. Both hand the sequence to flow functions, which reach back into the form through
 * callbacks to switch tabs, draw and run the timer. restoreTabs relies on the tabs having been
 * stored first.
 */
#include "reports/chart/ui/KarteForm.h"

#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "print/screen_picture.h"
#include "reports/chart/karte_flow.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

// The chart's section choice and what its 決定 starts: the print run on paper, whose questions show each
// page on the screen, and the preview with its buttons; the timer that alternates the pages shown.

namespace lm::reports
{

void KarteForm::closeChoice()
{
    SSFrame1[0]->setEnabled(true);
    SSFrame1[1]->hide();
    // Buttons 0 and 3 always come back; 1 and 2 need snap_.layoutOk.
    for (int i = 0; i < 4; ++i)
        SSCommand1[size_t(i)]->setEnabled(i == 0 || i == 3 || snap_.layoutOk);
    // With -1, button 4 starts neither run.
    snap_.PrintMode = -1;
    SSTab1->setEnabled(true);
}

void KarteForm::SSCommand3_Click(int index)
{
    // The choice's buttons 0-3 and 6-7: tick or clear the work boxes, the inspection boxes or all.
    static constexpr struct {
        // Both ends are inclusive. Entries 4 and 5 only keep the table in step with the button
        // numbers; they must not reach the loop, where their zeros would clear box 0.
        int from, to;
        bool on;
    } kSetAll[8] = {{0, 4, true}, {0, 4, false}, {5, 9, true}, {5, 9, false}, {},
                    {},           {0, 9, true},  {0, 9, false}};
    if (index == 5) {
        closeChoice();
        return;
    }
    if (index < 0 || index > 7)
        return;
    if (index != 4) {
        const auto& range = kSetAll[size_t(index)];
        // Disabled boxes keep their value.
        for (int i = range.from; i <= range.to; ++i)
            if (LvCheck1[size_t(i)]->isEnabled())
                LvCheck1[size_t(i)]->setValue(range.on ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    snap_.PageCount = Karte_Pages(snap_.choice).count;
    // Slot 0 holds the main tab, slots 1 to 3 the visit bars 0 to 2.
    snap_.SavedTab = {SSTab1->currentIndex(), visitTabs[0]->currentIndex(), visitTabs[1]->currentIndex(),
                      visitTabs[2]->currentIndex()};
    if (snap_.PrintMode == 1)
        printRun();
    else if (snap_.PrintMode == 2)
        previewRun();
}

KartePrint KarteForm::printContext() const
{
    KartePrint p = KartePrint::of(snap_.d, snap_.page, snap_.regNoText);
    p.choice = snap_.choice;
    return p;
}

bool KarteForm::printPage(int visit, const QString& copyName)
{
    return KarteSheet_Print(snap_, printContext(), visit, copyName);
}

void KarteForm::restoreTabs()
{
    // selectVisit counts the bars from 1, so bar k + 1 takes slot k + 1.
    selectPage(snap_.SavedTab[0]);
    for (int k = 0; k < 3; ++k)
        selectVisit(k + 1, snap_.SavedTab[size_t(k + 1)]);
}

KarteRunPorts KarteForm::runPorts()
{
    // The callbacks capture this, so they must not outlive the form.
    KarteRunPorts ports;
    ports.show = [this](int tab, int visit) {
        selectPage(tab);
        // A negative visit leaves the visit bars as they are.
        if (visit >= 0)
            for (int k = 1; k <= 3; ++k)
                selectVisit(k, visit);
        // False tells the run that the form is closing.
        return !closing_;
    };
    ports.alternate = [this](bool on) {
        if (on)
            Timer1->start();
        else if (Timer1->isActive())
            Timer1->stop();
    };
    return ports;
}

void KarteForm::printRun()
{
    // Closing the choice first enables the tabs again before the run starts switching them. It
    // also resets PrintMode, which SSCommand3_Click has already read by then.
    closeChoice();
    KarteRunInput in;
    in.context = printContext();
    in.visitDates = snap_.visitDates;
    // The tabs are put back only when applyOutcome returns false.
    if (!applyOutcome(KartePrint_Run(snap_, in, runPorts())))
        restoreTabs();
}

void KarteForm::previewRun()
{
    selectPage(0);
    preview_->PreviewType = 0;
    preview_->setFormWidth(9000);
    // The pixel height is converted to twips.
    preview_->setFormHeight(height() * print::kTwipsPerPixel);
    preview_->setZoom(70);
    preview_->show();
    preview_->raise();
    KartePreview_Start(snap_, *preview_, printContext());
}

void KarteForm::showPreviewedPage()
{
    if (snap_.PageNo != 0) {
        // HistPos counts from 1: position 3 reads work[2] and inspection[2] and selects visit tab
        // 2. With both ticked, tab 1 comes first and the timer then alternates it with tab 2; with
        // neither, tab and timer stay as they were.
        const int h = snap_.HistPos - 1;
        const KarteChoice c = snap_.choice;
        if (c.work[size_t(h)] && c.inspection[size_t(h)]) {
            SSTab1->setCurrentIndex(1);
            Timer1->start();
        } else if (c.work[size_t(h)]) {
            SSTab1->setCurrentIndex(1);
            Timer1->stop();
        } else if (c.inspection[size_t(h)]) {
            SSTab1->setCurrentIndex(2);
            Timer1->stop();
        }
        filling_ = true;
        for (QTabBar* bar : visitTabs)
            bar->setCurrentIndex(h);
        filling_ = false;
    } else {
        filling_ = true;
        SSTab1->setCurrentIndex(0);
        for (int k = 0; k < 3; ++k)
            visitTabs[size_t(k)]->setCurrentIndex(snap_.SavedTab[size_t(k + 1)]);
        filling_ = false;
        Timer1->stop();
    }
    // The click handlers run once filling_ is down and all tabs are set, so they work from the
    // final combination.
    SSTab1_Click();
    for (int k = 1; k <= 3; ++k)
        SSTabVisit_Click(k);
}

void KarteForm::Preview_PrevBtnClick(int BtnNo)
{
    if (!preview_ || closing_)
        return;
    KartePreviewPorts ports;
    ports.showPage = [this] {
        showPreviewedPage();
        preview_->Close();
        preview_->show();
    };
    ports.draw = [this](int visit) { return printPage(visit, QString()); };
    ports.closePreview = [this] { preview_->Close(); };
    ports.restoreScreen = [this] {
        // The timer stops first, or a later tick would switch away from the restored page.
        Timer1->stop();
        restoreTabs();
    };
    // This reads PrintMode again, so 1 prints while 2 would reopen the preview, and it stores the
    // tabs shown at that moment as the ones to restore.
    ports.print = [this] { SSCommand3_Click(4); };
    KartePreviewFlow_Button(snap_, BtnNo, ports);
}

// On a visit page the tabs go 1, 2, 1; on page 0 they go 0, 4, 0. From another tab the first tick
// leads to 1 or 0 respectively.
void KarteForm::Timer1_Timer()
{
    const int page = SSTab1->currentIndex();
    if (snap_.PageNo != 0)
        SSTab1->setCurrentIndex(page == 1 ? 2 : 1);
    else
        SSTab1->setCurrentIndex(page == 0 ? 4 : 0);
}

} // namespace lm::reports
