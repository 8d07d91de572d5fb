#include "monetization/remote/geo_data_info.h"

std::string GeoDataInfo::ToString() const {
  return "Country: " + country + ", Success: " + (IsSuccess() ? "True" : "False");
}
