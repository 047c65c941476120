// 引擎设置 in the page: the side the human takes against Kavo's player, its level, and the page's
// own settings, all kept in the browser.
import type { ButtonTexts } from './core';
import { Box, Text } from './dialogs';
import type { PageSettings } from './page_settings';

const kHumanBlack = '我执黑';
const kHumanWhite = '我执白';
const kLevel = '级别';
const kKept = '以下设置保存在本浏览器中。';
const kConfirmTap = '触屏落子需确认：点一下先标出该点，在同一点再点一下才落子';

// The settings as changed in the box; nothing when cancelled.
export async function AskSettings(
  texts: ButtonTexts,
  caption: string,
  settings: PageSettings,
): Promise<PageSettings | null> {
  const content = document.createElement('div');
  content.className = 'settings';
  content.append(Text(kKept));
  const sides = [kHumanBlack, kHumanWhite].map((text, i) => {
    const label = document.createElement('label');
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'side';
    radio.checked = (i === 0) === settings.humanBlack;
    label.append(radio, text);
    content.append(label);
    return radio;
  });
  const levelLabel = document.createElement('label');
  const level = document.createElement('select');
  level.name = 'level';
  for (let l = 1; l <= 10; ++l) {
    level.add(new Option(String(l), String(l), false, l === settings.level));
  }
  levelLabel.append(kLevel, level);
  content.append(levelLabel);
  const option = document.createElement('label');
  const confirmTap = document.createElement('input');
  confirmTap.type = 'checkbox';
  confirmTap.name = 'confirmTap';
  confirmTap.checked = settings.confirmTap;
  option.append(confirmTap, kConfirmTap);
  content.append(option);
  const answer = await Box<'ok' | 'cancel'>(
    caption,
    content,
    [
      { text: texts.ok, value: 'ok' },
      { text: texts.cancel, value: 'cancel' },
    ],
    'engine settings',
  );
  return answer === 'ok'
    ? {
        ...settings,
        humanBlack: sides[0].checked,
        level: Number(level.value),
        confirmTap: confirmTap.checked,
      }
    : null;
}
