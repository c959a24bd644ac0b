#pragma once
// Standard input, output and error that the program was started without
// (`kelvora 2>&-`) are opened on /dev/null, first thing. Otherwise the next
// descriptor opened takes their number: the display's connection as often as
// not, and a line written to standard error (fontconfig's complaint, say)
// would go into the X stream and break it.

namespace kelvora {

void OpenClosedStandardStreams();

}  // namespace kelvora
