// The two load failures end the program before the banner; an empty file counts as unreadable.
#include "dictsearch/load_dictionary.h"

#include "dictsearch/dictionary.h"
#include "dictsearch/messages.h"
#include "platform/text_file.h"

namespace dictsearch {

std::optional<std::uint16_t> load_dictionary(platform::Console& console, const char* path,
                                             char* buffer) {
    std::optional<std::size_t> read = platform::read_text_file(path, buffer, kDictionaryBytes);
    if (!read) {
        console.write(kCannotOpen);
        console.write(kReturning);
        return std::nullopt;
    }
    buffer[*read] = '\0';
    if (*read == 0) {
        console.write(kCannotRead);
        console.write(kReturning);
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*read);
}

}  // namespace dictsearch
