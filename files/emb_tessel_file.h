// The reader that also returns a layout's design information, and the writer of every format.
#pragma once

#include "files/byte_io.h"
#include "files/date_clock.h"
#include "files/emb_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

class CEmbTesselFile : public CEmbFile {
public:
    using ElementList = std::vector<std::unique_ptr<CEmbNode>>;

    using CEmbFile::Read;
    using CEmbFile::ReadFile;
    // As the plain read, but QSI and TLY design information goes into info (when not null),
    // whatever design class the file records.
    bool Read(CFileStream* file, CEmbData* out, MultipleDesignInfo* info);
    bool ReadFile(const std::filesystem::path& path, CEmbData* out, MultipleDesignInfo* info);

    // Takes the type from the path (and a DST file's label from its name), writes a new file beside the target and puts it in the
    // target's place only when the whole write succeeded, so a failed save leaves the old file
    // as it was.
    bool WriteFile(const std::filesystem::path& path, const CEmbData* design,
                   const ElementList* elements, const MultipleDesignInfo* info,
                   bool stripLockMarks);
    // The design part decides the result; edit records that cannot be built are left out. The
    // design needs an analysed stream. A failed write of any byte gives false. DST and EXP keep
    // the stitches only: no colours, elements, layout record or lock marks.
    bool Write(CFileStream* file, const CEmbData* design, const ElementList* elements,
               const MultipleDesignInfo* info, bool stripLockMarks);

    // The clock that stamps what is written; the system clock unless set.
    void SetClock(const CDateClock* clock) { dateClock = clock; }

private:
    void WriteQst(CByteWriter& out, const CEmbData& design, const std::string& stamp) const;
    void WriteQstPlus(CByteWriter& out, const CEmbData& design, const std::string& stamp) const;
    void WriteQsi(CByteWriter& out, const CEmbData& design, const MultipleDesignInfo* info,
                  const std::string& stamp) const;
    void WriteDst(CByteWriter& out, const CEmbData& design) const;
    void WriteExp(CByteWriter& out, const CEmbData& design) const;
    void WriteEditRecords(CByteWriter& out, const ElementList& elements, bool stripLockMarks,
                          const std::string& stamp) const;

    const CDateClock* dateClock = nullptr;
};

}  // namespace tessel
