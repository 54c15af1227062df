#pragma once
// The print preview of a printing screen: a print target that keeps the drawn pages and shows them in
// Qt's print preview (zoom, pages), with the four buttons previous page, next page, close and print.
// The preview never prints by itself: print raises PrevBtnClick(3) and the screen prints again on paper.
// A screen makes its preview as it opens; the preview's printer (the system's print service, which the
// platform asks for its default printer over the network) and its view are made only when a document is
// first shown, so that no screen waits on the print service to open.

#include "platform/printer/print_device.h"

#include <QPrinter>
#include <QWidget>

#include <memory>

class QPrintPreviewWidget;
class QPushButton;
class QComboBox;
class QVBoxLayout;

namespace lm
{

class Preview : public QWidget, public printer::PrintDevice
{
    Q_OBJECT
public:
    explicit Preview(QWidget* parent = nullptr);
    ~Preview() override;

    // Window
    int PreviewType = 0;
    void setMainWindowSize(int widthTwips, int heightTwips);
    void setFormWidth(int twips);
    void setFormHeight(int twips);
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // The view's vertical position at the next EndDoc, twips from the page's top.
    void setPreviewVpos(int pos) { vpos_ = pos; }
    int PreviewVpos() const { return vpos_; }

    // Paper (mm)
    void setPaperName(const QString& name);
    void setPaperWidth(double mm);
    void setPaperHeight(double mm);
    QString PaperName() const { return paper().name; }

    // Pages
    void Cls();
    void NewPage() { newPage(); }
    bool EndDoc() { return endDoc(); }
    bool endDoc() override;
    void Close();
    // Writes the current page to a ".png" file; false when the path is not a .png or cannot be written.
    bool SavePicture(const QString& path) const;

    // The view of the pages shown, or nullptr before a document was first shown.
    QPrintPreviewWidget* previewWidget() const { return view_; }
    QPushButton* button(int btnNo) const { return buttons_[btnNo]; }
    QComboBox* zoomBox() const { return zoomBox_; }
    // Pages shown by the last EndDoc.
    const QVector<printer::PrintPage>& shownPages() const { return shown_; }

Q_SIGNALS:
    // 0 previous page, 1 next page, 2 close, 3 print.
    void PrevBtnClick(int BtnNo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void paintRequested(QPrinter* printer);
    void applyPaper();
    // The printer and the view, made at the first document shown.
    QPrintPreviewWidget* view();
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QVBoxLayout* box_ = nullptr;
    QPushButton* buttons_[4] = {};
    QComboBox* zoomBox_ = nullptr;
    QVector<printer::PrintPage> shown_;
    int zoom_ = 100;
    int vpos_ = 0;
    bool releasedAsTarget_ = false; // closed while it was the print target
};

} // namespace lm
