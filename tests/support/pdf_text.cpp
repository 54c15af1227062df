#include "support/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lm::test
{

namespace
{

// The text extraction gives some kanji as radical forms: most come back through the compatibility
// normalisation, these two (a radical without a decomposition, and one whose decomposition is the
// traditional form) are put back to the kanji the program prints.
QString radicalsAsKanji(QString text)
{
    return text
        .replace(QChar(0x2ED1), QChar(0x9577))  // ⻑ → 長
        .replace(QChar(0x2FCA), QChar(0x9ED2)); // ⿊ → 黒
}

} // namespace

bool pdfWords(const QString& pdfPath, QVector<PdfWord>& words)
{
    words.clear();
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return false;
    QProcess p;
    p.start(tool, {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression kPage(QStringLiteral("<page "));
    static const QRegularExpression kWord(QStringLiteral(
        R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re"));
    const QStringList pages = html.split(kPage);
    for (int pi = 1; pi < pages.size(); ++pi) {
        auto it = kWord.globalMatch(pages[pi]);
        while (it.hasNext()) {
            const auto m = it.next();
            PdfWord w;
            w.page = pi - 1;
            w.xMin = m.captured(1).toDouble();
            w.yMin = m.captured(2).toDouble();
            w.xMax = m.captured(3).toDouble();
            w.yMax = m.captured(4).toDouble();
            w.text = radicalsAsKanji(m.captured(5))
                         .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                         .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                         .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                         .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                         .normalized(QString::NormalizationForm_KC);
            words.append(w);
        }
    }
    return true;
}

} // namespace lm::test
