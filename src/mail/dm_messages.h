#pragma once
// The customer messages of direct mail, one file per DM kind in the data folder (CP932, CR LF): line 1
// the maintenance-kind text, line 2 the part-list heading, the rest the message body. A missing file
// gives the kind's built-in body. The body is split into the print lines of the postcard's back.

#include <QString>
#include <QStringList>
#include <array>

namespace lm::mail
{

inline constexpr int kDmKindCount = 4; // 後日整備, 車検整備, 定期点検, その他

// The file of a kind (1 to 4) and its built-in body.
QString DmMsg_FileName(int kind);
QString DmMsg_DefaultBody(int kind);

// The texts of one kind as the screen holds them.
struct DmMsgText {
    QString kindText, partHead, body;
};

enum class DmMsgRead { Read, Missing, Failed };
// Reads a kind's file: the first line to kindText, the second to partHead, every further line with a
// CR LF to the body. A text the file does not reach keeps its value; the body is replaced.
DmMsgRead DmMsg_ReadFile(const QString& path, DmMsgText& text);
// The bytes of a kind's file; characters CP932 cannot hold are listed in *unencodable (each once).
QByteArray DmMsg_FileBytes(const DmMsgText& text, QString* unencodable);
// Writes the file whole; false with *error when a character cannot be written or the write failed.
bool DmMsg_WriteFile(const QString& path, const DmMsgText& text, QString* error);

// The message state of the screen: entry 0 the texts on screen, 1 to 4 the kinds; which kinds were
// read (or given their built-in texts) and which were edited.
struct DmMessages {
    std::array<DmMsgText, kDmKindCount + 1> text;
    std::array<bool, kDmKindCount> loaded{};
    std::array<bool, kDmKindCount> changed{};
};

// Reads the four files of the data folder: a missing one gives its built-in body (not written now);
// a kind whose file failed to read is not loaded. Returns the kinds whose read failed with the reason.
QStringList DmMsg_Load(const QString& dataDir, DmMessages& m);
// Writes the kinds that were loaded or edited; the others (never read) are left alone. Returns the
// failures, each naming its file and, for characters CP932 cannot hold, the characters.
QStringList DmMsg_SaveAll(const QString& dataDir, const DmMessages& m);

// The body split into print lines of at most 24 characters: a CR ends a line, an LF is skipped; the
// split stops after 10 lines for 後日整備 (kind index 0) and 15 for the others. The lines end with one
// empty line, which the count includes.
struct DmMsgLines {
    QStringList lines;
    int count = 0;
};
DmMsgLines DmMsg_Split(const QString& body, int kindIndex);
// The lines the postcard prints of a kind's message (10 for 後日整備, 15 for the others).
int DmMsg_LineLimit(int kindIndex);
// Whether the postcard prints the whole body (nothing after its last line but that line's break).
bool DmMsg_Fits(const QString& body, int kindIndex);

} // namespace lm::mail
