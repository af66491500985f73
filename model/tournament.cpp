// Construction and the notifications of the tournament model.

#include "model/tournament.h"

namespace model {

Tournament::Tournament() {
    ResetResults();
}

void Tournament::Log(std::string_view line) const {
    if (logSink_) logSink_(line);
}

}  // namespace model
