// Stand-ins for the ranking client's steps that the story director calls, until they are built.

#include "online/ranking_login.h"

namespace felumora {

void RankingLogin::mylogin() {}

}  // namespace felumora
