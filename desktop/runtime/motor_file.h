#pragma once

// The motion file reader: entries, their sections and their frame events.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CMotionController;
class CMotionEntry;
class CResourceLibrary;

// A probability word: "1", "0", "-1", "1.0" and "-1.0" are 100; "0.X" is X
// tens and "0.XY" is XY percent (digits only); anything else -1.
int ParseProbability(std::string_view word);

class MotorFileReader {
public:
    MotorFileReader(CMotionController& controller, const CResourceLibrary& library,
                    const std::vector<std::string>& lines)
        : m_controller(controller), m_library(library), m_lines(lines)
    {
    }

    // Reads the header and both passes into the controller's entries; false
    // on the first failure (after its message, where it has one).
    bool Read();

private:
    using Parser = bool (MotorFileReader::*)(CMotionEntry&);

    void ReadHeader();
    bool CollectEntries();
    bool ReadSections();
    bool CheckEntries(bool (*complete)(const CMotionEntry&), const char* missingText);

    // Each starts on the tag line and leaves m_line on the line after the
    // section (the line that ended it).
    bool ParseTra(CMotionEntry& entry);
    bool ParseParameter(CMotionEntry& entry);
    bool ParseNextState(CMotionEntry& entry);
    bool ParseAutoAction(CMotionEntry& entry);
    bool ParseTransition(CMotionEntry& entry);
    bool ParseAngle(CMotionEntry& entry);
    bool ParseSound(CMotionEntry& entry);
    bool ParseTexture(CMotionEntry& entry);
    bool ParseTip(CMotionEntry& entry);
    bool ParseWallPaper(CMotionEntry& entry);
    bool ParseInterchangeable(CMotionEntry& entry);
    bool ParsePlugIn(CMotionEntry& entry);
    bool SkipSection(CMotionEntry& entry);

    // The words of the section's next data line; false at its end.
    bool NextDataLine(std::vector<std::string>& words);
    // The words of the next line that is neither a comment nor blank.
    bool NextContentLine(std::vector<std::string>& words);

    CMotionController& m_controller;
    const CResourceLibrary& m_library;
    const std::vector<std::string>& m_lines;
    std::size_t m_line = 0;
};
