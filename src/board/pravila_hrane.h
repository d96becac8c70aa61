#pragma once

// The numbers of the food rules that the themes share.
namespace pravila_hrane {

// Random cells tested by one free-cell search before it gives up.
constexpr int kPokusajaPretrage = 40;
// Each ordinary food placed lowers the step wait by kUbrzanje while it is above kPragUbrzanja.
constexpr float kPragUbrzanja = 0.12f;
constexpr float kUbrzanje = 0.005f;
constexpr int kPoeniHrane = 5;
constexpr int kKoiniHrane = 1;
constexpr int kPoeniSpecijalke = 30;
constexpr int kKoiniSpecijalke = 2;

}  // namespace pravila_hrane
