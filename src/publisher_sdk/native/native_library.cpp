/*
 * Names the values of an analytics event for JSON, in the same order as the struct declares them,
 * with keys spelled like the members.
 */
#include "publisher_sdk/native/native_library.h"

#include "engine/platform/json.h"

namespace rimshot {

void EventRecord::Fields(JsonFields& json) {
  json("appKey", appKey);
  json("idfa", idfa);
  json("device_id", device_id);
  json("device_os", device_os);
  json("device_name", device_name);
  json("version", version);
  json("segment", segment);
  json("eventName", eventName);
  json("param1", param1);
  json("param2", param2);
  // Each text follows its pair of numbers: `param1`, `param2`, `extra`, then `param3`, `param4`,
  // `extra2`.
  json("extra", extra);
  json("param3", param3);
  json("param4", param4);
  json("extra2", extra2);
  json("tag", tag);
  json("level", level);
  json("scurrency", scurrency);
  json("hcurrency", hcurrency);
}

}  // namespace rimshot
