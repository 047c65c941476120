// 引擎设置 in the page: the page has no engine of its own yet, so the box says so and holds the
// page's own settings instead.
import type { ButtonTexts } from './core';
import { Box, Text } from './dialogs';
import type { PageSettings } from './page_settings';

const kNoEngine =
  '网页版还没有对弈引擎，人机对弈请用桌面版Kavo。\n以下是网页版自己的设置，保存在本浏览器中。';
const kConfirmTap = '触屏落子需确认：点一下先标出该点，在同一点再点一下才落子';

// The settings as changed in the box; nothing when cancelled.
export async function AskSettings(
  texts: ButtonTexts,
  caption: string,
  settings: PageSettings,
): Promise<PageSettings | null> {
  const content = document.createElement('div');
  content.className = 'settings';
  const option = document.createElement('label');
  const confirmTap = document.createElement('input');
  confirmTap.type = 'checkbox';
  confirmTap.name = 'confirmTap';
  confirmTap.checked = settings.confirmTap;
  option.append(confirmTap, kConfirmTap);
  content.append(Text(kNoEngine), option);
  const answer = await Box<'ok' | 'cancel'>(
    caption,
    content,
    [
      { text: texts.ok, value: 'ok' },
      { text: texts.cancel, value: 'cancel' },
    ],
    'settings',
  );
  return answer === 'ok' ? { ...settings, confirmTap: confirmTap.checked } : null;
}
