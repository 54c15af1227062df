/*
 * Collects drawn pages and shows them in a print preview view. Drawing goes to pages_; endDoc
 * copies them to shown_, sets the paper and has the view ask for its pages, which paintRequested
 * draws from shown_. The printer and view come into being on the first call of view(), so zoom
 * changes made earlier are only stored and applied then. Close gives up the role of print target,
 * and the next show takes it back if it was held.
 */
#include "controls/Preview.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

namespace lm
{

namespace
{
// Window sizes are divided as integers: 14400 twips give 960 pixels, and a remainder is dropped.
constexpr int kPreviewTwipsPerPixel = 15;
constexpr double kPictureDpi = 200.0;
} // namespace

Preview::Preview(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("印刷プレビュー"));

    auto* bar = new QHBoxLayout;
    const QString captions[4] = {QStringLiteral("前ページ"), QStringLiteral("次ページ"),
                                 QStringLiteral("閉じる"), QStringLiteral("印刷")};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(captions[i], this);
        // Connected before the page-turning slots below, so a screen hears of buttons 0 and 1
        // before the view turns its page.
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { Q_EMIT PrevBtnClick(i); });
        bar->addWidget(buttons_[i]);
    }
    // Pages of a multi-page document turn in the view as well; a paging screen redraws on the event.
    connect(buttons_[0], &QPushButton::clicked, this,
            [this] { view()->setCurrentPage(view()->currentPage() - 1); });
    connect(buttons_[1], &QPushButton::clicked, this,
            [this] { view()->setCurrentPage(view()->currentPage() + 1); });
    zoomBox_ = new QComboBox(this);
    for (int percent : {50, 70, 80, 90, 100, 125, 150, 200})
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent);
    // The data 0 marks the fit-to-view entry; the other entries carry their percentage.
    zoomBox_->addItem(QStringLiteral("全体"), 0);
    // activated comes only from a choice by the user, so setZoom can set the index without coming
    // back here.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        const int percent = zoomBox_->itemData(index).toInt();
        // Fitting leaves zoom_ as it was, so the next endDoc returns to the last percentage.
        if (percent == 0)
            view()->fitInView();
        else
            setZoom(percent);
    });
    zoomBox_->setCurrentIndex(zoomBox_->findData(zoom_));
    bar->addWidget(zoomBox_);
    bar->addStretch();
    box_ = new QVBoxLayout(this);
    box_->addLayout(bar);
}

QPrintPreviewWidget* Preview::view()
{
    if (!view_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        // Page coordinates start at the paper's edge, not at the printable area.
        printer_->setFullPage(true);
        view_ = new QPrintPreviewWidget(printer_.get(), this);
        connect(view_, &QPrintPreviewWidget::paintRequested, this, &Preview::paintRequested);
        view_->setZoomFactor(zoom_ / 100.0);
        box_->addWidget(view_, 1);
    }
    return view_;
}

// The view is deleted by hand because printer_, a member, would otherwise go before the QWidget
// base deletes its children. Without a document shown, view_ is null and the delete does nothing.
Preview::~Preview()
{
    printer::PrintDevice_Released(*this);
    // The view goes before the printer it draws on.
    delete view_;
}

void Preview::setMainWindowSize(int widthTwips, int heightTwips)
{
    resize(widthTwips / kPreviewTwipsPerPixel, heightTwips / kPreviewTwipsPerPixel);
}

void Preview::setFormWidth(int twips)
{
    resize(twips / kPreviewTwipsPerPixel, height());
}

void Preview::setFormHeight(int twips)
{
    resize(width(), twips / kPreviewTwipsPerPixel);
}

void Preview::setZoom(int percent)
{
    zoom_ = percent;
    if (view_)
        view_->setZoomFactor(percent / 100.0);
    // The list names the zoom in force; a zoom it does not offer is added in its order.
    int at = zoomBox_->findData(percent);
    // The search stops before the last entry, which keeps fit-to-view at the end: 110 goes in
    // before 125, and 250 after 200.
    if (at < 0) {
        at = 0;
        while (at < zoomBox_->count() - 1 && zoomBox_->itemData(at).toInt() < percent)
            ++at;
        zoomBox_->insertItem(at, QStringLiteral("%1%").arg(percent), percent);
    }
    zoomBox_->setCurrentIndex(at);
}

void Preview::setPaperName(const QString& name)
{
    printer::PaperSpec p = paper();
    p.name = name;
    setPaper(p);
}

void Preview::setPaperWidth(double mm)
{
    printer::PaperSpec p = paper();
    const QSizeF s = p.sizeMm();
    p.pageSize = printer::paperPageSize(256, p.name, mm, s.height());
    // Width and height are meant as given; a landscape page layout would swap them.
    p.orientation = QPageLayout::Portrait;
    setPaper(p);
}

void Preview::setPaperHeight(double mm)
{
    printer::PaperSpec p = paper();
    const QSizeF s = p.sizeMm();
    p.pageSize = printer::paperPageSize(256, p.name, s.width(), mm);
    p.orientation = QPageLayout::Portrait;
    setPaper(p);
}

void Preview::Cls()
{
    // Empties only the last page, leaving earlier ones; pages_ must hold at least one.
    pages_.last().clear();
}

void Preview::applyPaper()
{
    view();
    printer_->setPageLayout(QPageLayout(paper().pageSize, paper().orientation, QMarginsF()));
}

bool Preview::endDoc()
{
    // A copy, so later drawing into pages_ does not change what the view repaints before the next
    // endDoc.
    shown_ = pages_;
    // The paper must be set before updatePreview, which lays the pages out on it.
    applyPaper();
    view()->updatePreview();
    // Ends a fit-to-view chosen earlier, and comes before the scrolling, which counts in zoomed
    // pixels: 3000 twips at 150 % are 300 pixels down.
    view()->setZoomFactor(zoom_ / 100.0);
    show();
    // The view opens at PreviewVpos (twips of the page at 100 %).
    if (auto* scroll = view()->findChild<QAbstractScrollArea*>())
        scroll->verticalScrollBar()->setValue(vpos_ * zoom_ / 100 / kPreviewTwipsPerPixel);
    return true;
}

// The release call stands first in the "or", so it runs on each Close, while a second Close before
// the next show keeps a flag already set.
void Preview::Close()
{
    hide();
    // A closed preview is no print target: the next document goes to the printer, unless the preview is
    // shown again (a page stepped through closes and reopens it).
    releasedAsTarget_ = printer::PrintDevice_Released(*this) || releasedAsTarget_;
}

void Preview::showEvent(QShowEvent* event)
{
    // Reads and clears the flag in one step, so one release leads to at most one retaking.
    if (std::exchange(releasedAsTarget_, false))
        printer::PrintDevice_Retaken(*this);
    QWidget::showEvent(event);
}

void Preview::paintRequested(QPrinter* printer)
{
    QPainter painter(printer);
    for (int i = 0; i < shown_.size(); ++i) {
        // The printer starts on its first page, so three pages need two calls.
        if (i > 0)
            printer->newPage();
        printer::paintPage(painter, shown_[i]);
    }
}

bool Preview::SavePicture(const QString& path) const
{
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return false;
    const QSizeF mm = paper().sizeMm();
    const double pxPerMm = kPictureDpi / 25.4;
    // Adding 0.5 rounds to whole pixels: A4, 210 x 297 mm, becomes 1654 x 2339.
    QImage image(QSize(int(mm.width() * pxPerMm + 0.5), int(mm.height() * pxPerMm + 0.5)),
                 QImage::Format_RGB32);
    // Stored before painting, because the painter takes the image's resolution from it; 200 dpi
    // are 7874 dots per metre.
    const int dpm = int(kPictureDpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Before any document was shown, the page still being drawn is taken. Either way it is the
        // last page, not the one the view stands on.
        const QVector<printer::PrintPage>& pages = shown_.isEmpty() ? pages_ : shown_;
        printer::paintPage(painter, pages.last());
    }
    return image.save(path, "PNG");
}

} // namespace lm
