#pragma once
// The drawing interface of every printed document: millimetres from the paper's top-left corner, text
// placed by the top-left corner of its first character. A device records what is drawn page by page;
// the printer, PDF and preview targets render those pages with one painter routine, so every target
// places and cuts text alike. Text is measured on one fixed-resolution device for the same reason.

#include <QColor>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;

namespace lm::printer
{

// The paper of a document: its page size and orientation, and the name the screen shows for it.
struct PaperSpec {
    QString name;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Width and height of the page as drawn (orientation applied), mm.
    QSizeF sizeMm() const;
};

// The driver paper numbers the settings use, as page sizes; 0 and 256 (a form or a user-defined size)
// become a size of width x height. Unknown numbers fall back to the given size, else A4.
QPageSize paperPageSize(int code, const QString& formName, double widthMm, double heightMm);
PaperSpec paperFor(int code, const QString& formName, int orientation, double widthMm, double heightMm,
                   const QString& paperName);

// The font in which a face named by the documents prints on this system.
QString printFontFamily(const QString& faceName);

struct TextStyle {
    QString fontName;
    double fontSize = 10; // points
    bool bold = false;
    QColor color = Qt::black;
    int drawStyle = 0;    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    double drawWidth = 1; // line width in device units of the documents: 1 = the thinnest line
};

// One recorded drawing call.
struct PrintOp {
    enum Kind { Text, Line, Box, FillBox, Ellipse, Path };
    Kind kind = Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // text: top-left; ellipse: centre, x2 = radius, y2 = aspect;
                                           // path: origin, x2 = millimetres per path unit
    QString text;
    TextStyle style;
    QPainterPath path; // a filled outline (its own fill rule), in units of x2 from the origin
};
using PrintPage = QVector<PrintOp>;

// Width and height of a text in mm, measured on the one measuring device.
double measureTextWidth(const TextStyle& style, const QString& text);
double measureTextHeight(const TextStyle& style, const QString& text);
double measureTextAscent(const TextStyle& style);

// Draws one recorded page on a painter whose device coordinates start at the paper's top-left. A
// half-width letter and its voiced mark (ﾞ or ﾟ) are drawn as one: the face's mark keeps its ink at the
// left of a cell of its own, and the text after it takes back the blank it leaves beyond a letter's.
void paintPage(QPainter& painter, const PrintPage& page);

// Whether text[at] is the voiced mark (ﾞ or ﾟ) of the half-width letter before it.
bool Text_IsVoicedMarkOf(const QString& text, qsizetype at);

// What a check watches of the documents the print layer draws on a device: the names its routines look up
// in the loaded layout and the layout items they draw at. A device carries none in the program; a check
// sets its own on the device it prints to.
struct PrintWatch {
    // Every item name a routine looks up, before the lookup (a name with "*" as asked, a padded name
    // trimmed).
    std::function<void(const QString& name)> asked;
    // Every lookup by whole name: the name and whether the loaded layout holds it.
    std::function<void(const QString& name, bool found)> lookedUp;
    // The item's number in the loaded layout each time a text with ink, a mark or a figure is set at its
    // place (a figure's corner or centre, or a sheet's places and sizes, read from it).
    std::function<void(int item)> drawn;
};

class PrintDevice
{
public:
    virtual ~PrintDevice() = default;

    // The watch of what is drawn on this device, or none (nullptr); the watch lives while it is set.
    void setWatch(const PrintWatch* watch) { watch_ = watch; }
    const PrintWatch* watch() const { return watch_; }

    // The paper of the document being drawn.
    virtual void setPaper(const PaperSpec& paper) { paper_ = paper; }
    const PaperSpec& paper() const { return paper_; }

    void setFontName(const QString& name) { style_.fontName = name; }
    void setFontSize(double points) { style_.fontSize = points; }
    void setBold(bool bold) { style_.bold = bold; }
    void setColor(const QColor& color) { style_.color = color; }
    void setDrawStyle(int style) { style_.drawStyle = style; }
    void setDrawWidth(double width) { style_.drawWidth = width; }
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style) { style_ = style; }

    double textWidth(const QString& text) const { return measureTextWidth(style_, text); }
    double textHeight(const QString& text) const { return measureTextHeight(style_, text); }

    void drawText(double x, double y, const QString& text);
    void drawLine(double x1, double y1, double x2, double y2);
    void drawBox(double x1, double y1, double x2, double y2);
    void fillBox(double x1, double y1, double x2, double y2);
    void drawEllipse(double cx, double cy, double radius, double aspect);
    // Fills an outline in the current colour: path units times `scale` millimetres from (x, y).
    void fillPath(double x, double y, double scale, const QPainterPath& path);
    // Draws recorded calls again on the open page, each in the style it was recorded in.
    void drawRecorded(const PrintPage& ops);

    // Opens a new document on this device: no pages drawn yet, one page open.
    virtual void startDoc();
    void newPage();
    // Hands the finished document to its destination; true when it got there.
    virtual bool endDoc() = 0;
    // Drops the document being drawn: nothing of it reaches the destination.
    virtual void abortDoc();

    const QVector<PrintPage>& pages() const { return pages_; }

protected:
    QVector<PrintPage> pages_{PrintPage{}};

private:
    void add(PrintOp op);
    PaperSpec paper_;
    TextStyle style_;
    const PrintWatch* watch_ = nullptr;
};

// A device that goes out of use (a preview window closed or destroyed) says so: the print layer, which may
// hold it as the target of its documents, takes the printer again, so that no document is drawn on a
// window no one sees or that is gone; true when the device was the target. A window closed while it was
// the target and shown again (to step to another page) is taken back. The hooks are the print layer's,
// set when it takes a device other than the printer as its target.
struct PrintDeviceHooks {
    bool (*released)(PrintDevice& device) = nullptr;
    void (*retaken)(PrintDevice& device) = nullptr;
};
void PrintDevice_SetHooks(const PrintDeviceHooks& hooks);
bool PrintDevice_Released(PrintDevice& device);
void PrintDevice_Retaken(PrintDevice& device);

} // namespace lm::printer
