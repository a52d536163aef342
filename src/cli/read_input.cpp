#include "cli/read_input.h"

#include <sys/stat.h>

#include <algorithm>

namespace lingls::cli {

ReadResult ReadAll(std::FILE* in, std::string& text, std::size_t limit)
{
    // A regular file tells its size: one allocation instead of many.
    struct stat status {};
    if (fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        text.reserve(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);

    char buffer[1 << 16];
    while (true) {
        // Never more than one byte beyond the limit: enough to know.
        const std::size_t room = limit + 1 - std::min(text.size(), limit + 1);
        const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, room), in);
        if (got == 0) break;
        text.append(buffer, got);
        if (text.size() > limit) return ReadResult::TooLarge;
    }
    return std::ferror(in) == 0 ? ReadResult::Ok : ReadResult::Failed;
}

}  // namespace lingls::cli
