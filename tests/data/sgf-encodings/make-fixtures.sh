#!/usr/bin/env bash
# Makes the SGF files of this folder from UTF-8 text with iconv: each game's names in one
# character set, once with the CA that names it and once without any (-no-ca), a few whose CA
# names the wrong set (-wrong-ca), and one with a broken byte (-broken).
set -euo pipefail
cd "$(dirname "$0")"

# game FILE ICONV-CHARSET CA-VALUE BLACK WHITE RESULT EVENT (no CA when CA-VALUE is empty)
game() {
  local ca=${3:+CA[$3]}
  printf '(;FF[4]%sGM[1]SZ[19]PB[%s]PW[%s]RE[%s]EV[%s];B[pd];W[dp];B[pp])' "$ca" "$4" "$5" "$6" \
    "$7" | iconv -f UTF-8 -t "$2" >"$1"
}

# make NAME ICONV-CHARSET CA-VALUE BLACK WHITE RESULT EVENT
make() {
  game "$1.sgf" "${@:2}"
  game "$1-no-ca.sgf" "$2" "" "${@:4}"
}

make gb2312 GB2312 GB2312 古力 柯洁 黑中盘胜 第一届百灵杯
make gbk GBK GBK 朱镕基 范廷钰 白中盘胜 围棋甲级联赛
make gb18030 GB18030 GB18030 李昌镐 이창호 黑中盘胜 三星杯
make big5 BIG5 Big5 許皓鋐 聶衛平 黑中盤勝 應氏杯
make shift_jis CP932 Shift_JIS 井山裕太 張栩 黒中押し勝ち ソフト表示の本因坊戦
make euc-jp EUC-JP EUC-JP 井山裕太 張栩 黒中押し勝ち 本因坊戦
make euc-kr EUC-KR EUC-KR 이세돌 박정환 "흑 불계승" 삼성화재배
make iso-8859-1 ISO-8859-1 ISO-8859-1 Müller 'Émile Çelik' B+R 'Coupe de Genève'
make windows-1251 WINDOWS-1251 windows-1251 Иванов Петров 'Ч+R' 'Кубок Москвы'
game gb2312-wrong-ca.sgf GB2312 UTF-8 古力 柯洁 黑中盘胜 第一届百灵杯
game shift_jis-wrong-ca.sgf CP932 Big5 井山裕太 張栩 黒中押し勝ち ソフト表示の本因坊戦

# A GB2312 game without CA with one byte (0xFF) that is no byte of GB18030 after a name.
{
  printf '(;FF[4]GM[1]SZ[19]PB[古力' | iconv -f UTF-8 -t GB2312
  printf '\xff'
  printf ']PW[柯洁]RE[黑中盘胜]EV[第一届百灵杯];B[pd];W[dp];B[pp])' | iconv -f UTF-8 -t GB2312
} >gb2312-broken-no-ca.sgf
