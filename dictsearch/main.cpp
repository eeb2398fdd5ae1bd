// dictsearch: the Enochian dictionary search a bulletin-board system runs for a caller, talking
// through standard input and output.
#include "dictsearch/run_dictsearch.h"
#include "platform/console/standard_port.h"
#include "platform/console/text_console.h"

int main() {
    platform::StandardPort port;
    platform::TextConsole console(port);
    return dictsearch::run_dictsearch(console);
}
