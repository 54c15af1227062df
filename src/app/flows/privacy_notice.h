#pragma once
// The reminder of the duties of the personal-information protection law, shown when the customer
// table holds at least the number of records set for the site.

namespace lm::app
{

void PrivacyLaw_Notice();

} // namespace lm::app
