// The publisher's list of promoted apps, and the cache names made from its addresses.
#include "fuzz_support.h"
#include "publisher_sdk/promotion/pyx_promo.h"

using namespace rimshot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::NeedGlobals();
  const std::string_view text = fuzz::Text(data, size);
  PyxPromo::createMD5(text);
  auto response = FromJson<PyxPromoResponse>(text);
  if (!response) return 0;
  fuzz::RoundTrip(*response);
  for (auto& line : response->lines) PyxPromo::createMD5(line.creative_url);
  return 0;
}
