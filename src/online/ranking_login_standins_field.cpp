// Stand-ins for the ranking client's page requests, until the client talks to the backend: each only notes
// which page the panel now shows, so the triangle button alternates between the two.
#include "online/ranking_login.h"

namespace felumora {

void RankingLogin::GetLleaderboard() {
    now_top = true;
}

void RankingLogin::GetLeaderboardAroundPlayer() {
    now_top = false;
}

}  // namespace felumora
