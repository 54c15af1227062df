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

// The message state of the screen: entry 0 the texts on screen, 1 to 4 the kinds; which kinds were
// read (or given their built-in texts) and which were edited; and each kind's texts as the load showed
// them (entry k - 1), against which a save judges what the clerk changed.
struct DmMessages {
    std::array<DmMsgText, kDmKindCount + 1> text;
    std::array<bool, kDmKindCount> loaded{};
    std::array<bool, kDmKindCount> changed{};
    std::array<DmMsgText, kDmKindCount> shown;
};

// Reads the four files of the data folder: a missing one gives its built-in body (not written now);
// a kind whose file failed to read is not loaded. Returns the kinds whose read failed with the reason.
QStringList DmMsg_Load(const QString& dataDir, DmMessages& m);
// The files are the shop's, shared by every workstation: a kind is written only where the clerk changed
// one of its texts (the kind text, the part heading, the body) from what the load showed, under the
// file's lock on what the file holds now: the texts the clerk changed take the screen's, every other
// text keeps what the file holds (another workstation's change stays). A text the clerk changed that
// another workstation changed to something else meanwhile refuses that kind, nothing of it written.
// Returns the failures, each naming its file and, for characters CP932 cannot hold, the characters.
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
