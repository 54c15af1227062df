#pragma once
// The words of a PDF with their places, as poppler's pdftotext -bbox reports them (points from the
// page's top-left), for tests that check where printed texts landed.

#include <QString>
#include <QVector>

namespace lm::test
{

struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points
    QString text;                                  // NFKC-normalised, radical forms as their kanji
};

// False when pdftotext is not installed or fails.
bool pdfWords(const QString& pdfPath, QVector<PdfWord>& words);
inline double ptToMm(double pt)
{
    return pt * 25.4 / 72.0;
}

} // namespace lm::test
