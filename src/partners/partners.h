#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterPartnerTypes(TypeRegistry& types);

/// Hands the running engine our stand-ins for the outside libraries that the publisher SDK drives.
void ProvidePartners();

}  // namespace rimshot
