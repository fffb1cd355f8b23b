// Normalises telephone numbers to E.164 as the register does (parsed in a default region,
// kept only when possible), so that the Windows build of libphonenumber can be held against
// the system's: both must print the same.
//
//   phonenumber-check            the three ways of writing one Finnish mobile number
//   phonenumber-check -          "REGION NUMBER" lines from standard input
#include <iostream>
#include <phonenumbers/phonenumberutil.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

std::string normalised(const std::string &region, const std::string &typed)
{
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    const PhoneNumberUtil::ErrorType error = util.Parse(typed, region, &number);
    if (error != PhoneNumberUtil::NO_PARSING_ERROR)
        return "parse error " + std::to_string(error);
    if (!util.IsPossibleNumber(number))
        return "not possible";
    std::string e164;
    util.Format(number, PhoneNumberUtil::E164, &e164);
    return e164;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::pair<std::string, std::string>> cases;
    if (argc > 1 && std::string(argv[1]) == "-") {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const auto blank = line.find(' ');
            if (blank != std::string::npos)
                cases.emplace_back(line.substr(0, blank), line.substr(blank + 1));
        }
    } else {
        cases = {{"FI", "+358 40 123 4567"}, {"FI", "00358401234567"}, {"FI", "040 123 4567"}};
    }
    for (const auto &[region, typed] : cases)
        std::cout << region << " " << typed << " -> " << normalised(region, typed) << "\n";
    return 0;
}
