// A method's worked solution as copied and as saved to a text file, the same bytes from the
// desktop's step windows and from the page.
#pragma once

#include <string>
#include <vector>

namespace zv::screens {

// The paragraphs separated by an empty line, every non-breaking blank (a table's row kept whole
// on screen) an ordinary one; lines end in LF.
std::string protocolText(const std::vector<std::string>& paragraphs);
// The text file: UTF-8, every line ended by CR LF, the last one too.
std::string protocolFile(const std::vector<std::string>& paragraphs);

} // namespace zv::screens
