#include "parameters/enum_lookups.h"

namespace qn {

// Not built yet: the table selection and the name search come with the enumeration lookups.
// Until then every enumerated parameter goes out as a plain query of its address, so no integer
// that nothing looked up ever reaches the mixer.
int32_t LookupEnumValue(SharedState& state, const std::string& /*keyword*/, const std::string& /*word*/) {
    state.PendingTypes.clear();
    state.PendingInt = 0;
    return 0;
}

void SetEnumValue(SharedState& state, const std::string& keyword, const std::string& word,
                  const std::string& address) {
    state.PendingAddress = address;
    if (state.ActionLetter != "G") state.PendingInt = LookupEnumValue(state, keyword, word);
}

}  // namespace qn

namespace qn {

std::string FormatEnumValue(const SharedState& /*state*/, int32_t /*value*/, const std::string& /*address*/) {
    return {};
}

}  // namespace qn
