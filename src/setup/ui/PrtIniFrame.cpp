#include "setup/ui/PrtIniFrame.h"

#include "setup/prtini_common.h"

#include "setup/ui/LayoutPicker.h"

#include "base/files.h"
#include "base/text_helpers.h"
#include "controls/CSComboBox.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"
#include "setup/ui/setup_widgets.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::setup
{

PrtIniFrame::PrtIniFrame(ScreenId id, const QString& caption, int topShare) : Screen(id), topShare_(topShare)
{
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    body = new QVBoxLayout;
    outer->addLayout(body);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    body->addWidget(SSTab1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    focus_ = new ButtonFocusColour(this);
    const std::array<QPushButton*, 2> commands = registerButtons(this, QStringLiteral("SSCommand1"), buttons);
    for (int i = 0; i < 2; ++i) {
        SSCommand1[size_t(i)] = commands[size_t(i)];
        focus_->watch(SSCommand1[size_t(i)]);
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    setCommandTips(QStringLiteral("全ての印字条件設定データを登録します。"),
                   QStringLiteral("印字条件登録処理を中断します。"));
    outer->addLayout(buttons);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!firstActivation_)
            SSTab1_Click(tab);
    });
    guardsEntries = true;
}

bool PrtIniFrame::hasUnsavedEntries() const
{
    return !closed_ && !firstActivation_ && Screen::hasUnsavedEntries();
}

void PrtIniFrame::setCommandTips(const QString& registerTip, const QString& cancelTip)
{
    SSCommand1[0]->setToolTip(registerTip);
    SSCommand1[1]->setToolTip(cancelTip);
}

QPushButton* PrtIniFrame::addCommand(const QString& caption, const QString& tip)
{
    auto* b = commandButton(this, QStringLiteral("SSCommand1"), 2, caption);
    b->setToolTip(tip);
    focus_->watch(b);
    SSCommand1[2] = b;
    auto* row = qobject_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this] { SSCommand1_Click(2); });
    return b;
}

QVBoxLayout* PrtIniFrame::addTab(const QString& caption, const QList<QWidget*>& topFrames)
{
    auto* page = new QWidget(SSTab1);
    auto* v = new QVBoxLayout(page);
    SSTab1->addTab(page, caption);
    tabFrames_.push_back(topFrames);
    return v;
}

void PrtIniFrame::addTopFrame(int tab, QWidget* frame)
{
    tabFrames_[tab].push_back(frame);
}

void PrtIniFrame::placeScrolled(int tab, QWidget* content)
{
    // The frames of a page stand close together, so that a page holds its settings without scrolling in
    // a 1024×768 main window.
    Frames_StandClose(content);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    SSTab1->widget(tab)->layout()->addWidget(scroll);
}

void PrtIniFrame::Form_Load()
{
    Form_LockDropDowns(this);
    firstActivation_ = true;
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

void PrtIniFrame::Form_Activate()
{
    placeInArea(topShare_);
    if (!firstActivation_)
        return;
    // Laid out at its size before the fill, whose questions come over the screen as it stays.
    growToPages();
    fill();
    opened_ = PrtIni_Shown(shownKeys());
    firstActivation_ = false;
    SSTab1->setCurrentIndex(0);
    SSTab1_Click(0);
    fitWindow();
    growToPages();
    placeInArea(topShare_);
}

void PrtIniFrame::growToPages()
{
    // The window takes the room its largest page needs, as far as the main window has it: a page scrolls
    // only where the main window is too small for it.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* shown = SSTab1->currentWidget();
    if (!sub || !sub->mdiArea() || !shown)
        return;
    const auto scrollOf = [](QWidget* page) {
        const QList<QScrollArea*> scrolls = page->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly);
        return scrolls.isEmpty() ? nullptr : scrolls.first();
    };
    QScrollArea* shownScroll = scrollOf(shown);
    if (!shownScroll)
        return;
    // What a page gives its content: the page less the scroll area's frame and the page's margins.
    const QSize around = shown->size() - shownScroll->viewport()->size();
    QSize grow(0, 0);
    for (int i = 0; i < SSTab1->count(); ++i)
        if (QScrollArea* scroll = scrollOf(SSTab1->widget(i)); scroll && scroll->widget())
            grow = grow.expandedTo(scroll->widget()->minimumSizeHint() + around - shown->size());
    const QSize room = sub->mdiArea()->viewport()->size();
    sub->resize((sub->size() + grow).boundedTo(room));
    // A window placed lower down by the main window moves up as far as its grown size needs.
    sub->move(qMax(0, qMin(sub->x(), room.width() - sub->width())),
              qMax(0, qMin(sub->y(), room.height() - sub->height())));
}

void PrtIniFrame::SSTab1_Click(int tab)
{
    for (const QList<QWidget*>& frames : tabFrames_)
        for (QWidget* f : frames)
            f->setEnabled(false);
    if (tab >= 0 && tab < tabFrames_.size())
        for (QWidget* f : tabFrames_[tab])
            f->setEnabled(true);
    afterTabSwitch(tab);
}

void PrtIniFrame::SSCommand1_Click(int index)
{
    if (firstActivation_)
        return;
    if (index == 0) {
        const ScreenOutcome<> registered = registerAll();
        // Every key is written: what the pages show is stored.
        if (registered.closes())
            entriesSaved();
        applyOutcome(registered);
    } else if (index == 1) {
        // Asked before 中断 undoes anything: a no keeps the screen as the clerk left it.
        if (!mayDropEntries())
            return;
        cancel();
        applyOutcome(ScreenOutcome<>::close());
    }
}

void PrtIniFrame::closeByOutcome()
{
    // An outcome of the fill (a page whose settings cannot be shown) closes once the fill has returned, as
    // 中断 leaves: nothing written.
    if (firstActivation_) {
        QTimer::singleShot(0, this, [this] {
            cancel();
            Screen::closeByOutcome();
        });
        return;
    }
    // After 登録 what is shown is stored, and 中断 was agreed to: the close asks nothing again.
    Screen_Close(this);
}

void PrtIniFrame::Form_Unload(int& cancel)
{
    (void)cancel;
    closed_ = true;
}

void FontList_Fill(CSComboBox* combo, const QString& printerName, QString stored, bool lockSingle)
{
    combo->clear();
    for (const QString& font : PrintSettings_JapaneseFonts(printerName))
        combo->addItem(font);
    if (combo->count() == 1) {
        combo->setCurrentIndex(0);
        if (lockSingle) {
            combo->setEnabled(false);
            setGreyed(combo, true);
            if (combo->parentWidget())
                combo->parentWidget()->setEnabled(false);
        }
        return;
    }
    // A stored font the printer does not list stays shown, so registering keeps it.
    if (!stored.isEmpty() && combo->findText(stored) < 0)
        combo->addItem(stored);
    // The filled list settled on its first font by itself: start from none, so that showing the stored
    // font is a change its follower hands into the state.
    combo->setCurrentIndex(-1);
    combo->setText(stored);
}

void PrtIniFrame::addPages(const QList<QWidget*>& pages)
{
    for (int i = 0; i < pages.size(); ++i) {
        placeScrolled(i, pages[i]);
        addTopFrame(i, pages[i]);
    }
}

LayoutPicker* PrtIniFrame::addPicker()
{
    auto* picker = new LayoutPicker(this);
    focus_->watch(picker->SSCommand0[0]);
    focus_->watch(picker->SSCommand0[1]);
    connect(picker, &LayoutPicker::shown, this, [this](bool open) {
        SSTab1->setEnabled(!open);
        SSCommand1[0]->setEnabled(!open);
    });
    return picker;
}

} // namespace lm::setup
